// Applies sequences of operations to the model, one a line, and writes the
// whole state after each: the same program built for Linux, for Windows and
// for the browser must write the same bytes, which scripts/differential
// compares. Every double is read and written as a hexadecimal float by this
// file's own code, so no C library's formatting stands between two builds.
//
//   model_ops OPS_FILE OUT_FILE              play the operations
//   model_ops --generate SEED COUNT OPS_FILE random sequences of them
//
// The operations: "sequence N" (a fresh process's generator and a new
// 400 x 600 game), "new W H" (the window's new size), "pointer X Y" (the
// pointer at a window position), "angle A" (the aim set directly, in
// degrees), "turn D" (the keys turning the aim), "fire" (a left press),
// "update DT", "frames N DT" (N updates of DT seconds), "reset", "aid"
// (the targeting aid on or off) and "probe" (where the aid's ring is).
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "app/aim.h"
#include "game/bits.h"
#include "game/game.h"
#include "game/random.h"

namespace {

// -0x1.8p+1, 0x0p+0, 0x0.0000000000001p-1022, inf, nan: every bit of the
// double, written alike everywhere.
std::string hexFloat(double x) {
    const std::uint64_t bits = bitsOf(x);
    const bool minus = (bits >> 63) != 0;
    const int exponent = static_cast<int>((bits >> 52) & 0x7ff);
    std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    std::string out = minus ? "-" : "";
    if (exponent == 0x7ff) return out + (fraction != 0 ? "nan" : "inf");
    if (exponent == 0 && fraction == 0) return out + "0x0p+0";
    char digits[14];
    std::snprintf(digits, sizeof digits, "%013" PRIx64, fraction);
    std::string tail = digits;
    while (!tail.empty() && tail.back() == '0') tail.pop_back();
    out += exponent == 0 ? "0x0" : "0x1";
    if (!tail.empty()) out += "." + tail;
    const int power = exponent == 0 ? -1022 : exponent - 1023;
    out += (power < 0 ? "p-" : "p+") + std::to_string(power < 0 ? -power : power);
    return out;
}

// The inverse of hexFloat for what it writes.
double readHexFloat(const char* text) {
    bool minus = false;
    if (*text == '-') {
        minus = true;
        ++text;
    }
    const std::uint64_t sign = minus ? std::uint64_t{1} << 63 : 0;
    if (std::strncmp(text, "inf", 3) == 0) return fromBits(sign | (std::uint64_t{0x7ff} << 52));
    if (std::strncmp(text, "nan", 3) == 0) return fromBits(sign | (std::uint64_t{0x7ff} << 52) | 1);
    if (std::strncmp(text, "0x", 2) != 0) {
        std::fprintf(stderr, "model_ops: not a hexadecimal float: %s\n", text);
        std::exit(2);
    }
    const bool normal = text[2] == '1';
    text += 3;
    std::uint64_t fraction = 0;
    int digits = 0;
    if (*text == '.')
        for (++text; *text != 'p'; ++text, ++digits) {
            const char c = *text;
            fraction = fraction << 4 | static_cast<std::uint64_t>(c <= '9' ? c - '0' : c - 'a' + 10);
        }
    fraction <<= 4 * (13 - digits);
    const int power = std::atoi(text + 1);
    if (!normal) return fromBits(sign | fraction);
    return fromBits(sign | static_cast<std::uint64_t>(power + 1023) << 52 | fraction);
}

std::string cellText(GridPos p) { return std::to_string(p.row) + "," + std::to_string(p.col); }

// The board, a row a word, each cell its colour and then its mark.
std::string boardText(const Board& board) {
    std::string out = std::to_string(board.rows) + "x" + std::to_string(board.cols) + " " + hexFloat(board.left) +
                      " " + hexFloat(board.top) + " " + hexFloat(board.right) + " " + hexFloat(board.bottom);
    for (const auto& row : board.cells) {
        out += ' ';
        for (const Cell& cell : row) {
            out += static_cast<char>('0' + cell.colour);
            out += static_cast<char>('0' + cell.mark);
        }
    }
    return out;
}

struct Player {
    std::unique_ptr<Game> game;
    int width = 400;
    int height = 600;
    GridPos ring = NO_CELL;
    std::string lastBoard;
    std::string out;

    void start() {
        // As a fresh process: the generator's first state, the game the
        // program constructs before main.
        setRandomState(1);
        game = std::make_unique<Game>(400.0, 600.0);
        width = 400;
        height = 600;
        ring = NO_CELL;
        lastBoard.clear();
    }

    // What a player sees first (the state, the target, the ring, the
    // board), then " || " and the rest, every double to the bit; the board
    // as "=" when it is as in the line before.
    void writeState() {
        const Game& g = *game;
        out += g.state == Playing ? " | playing" : " | lost";
        out += " target " + cellText(g.target) + " ring " + cellText(ring) + " board ";
        const std::string board = boardText(g.board);
        out += board == lastBoard ? "=" : board;
        lastBoard = board;
        out += " || shots " + std::to_string(g.shotsLeft) + " next " + std::to_string(g.nextBubble.colour) +
               " aid " + (g.aimAid ? "1" : "0") + " random " + std::to_string(randomState());
        out += " cannon " + hexFloat(g.cannon.x) + " " + hexFloat(g.cannon.y) + " " + hexFloat(g.cannon.angle);
        out += " bullet " + std::string(g.bullet.active ? "1 " : "0 ") + std::to_string(g.bullet.cell.colour) + " " +
               hexFloat(g.bullet.x) + " " + hexFloat(g.bullet.y) + " " + hexFloat(g.bullet.vx) + " " +
               hexFloat(g.bullet.vy);
        out += " falling " + std::to_string(g.fallingBubbles.size());
        for (const FallingBubble& b : g.fallingBubbles)
            out += " " + std::to_string(b.cell.colour) + " " + hexFloat(b.x) + " " + hexFloat(b.y) + " " +
                   hexFloat(b.vx) + " " + hexFloat(b.vy);
        out += '\n';
    }

    void apply(const std::string& line) {
        char op[16] = {};
        char a[64] = {};
        char b[64] = {};
        std::sscanf(line.c_str(), "%15s %63s %63s", op, a, b);
        const std::string name = op;
        if (name == "sequence") {
            start();
            out += line + '\n';
            return;
        }
        if (!game) {
            std::fprintf(stderr, "model_ops: an operation before the first sequence: %s\n", line.c_str());
            std::exit(2);
        }
        Game& g = *game;
        if (name == "new") {
            width = std::atoi(a);
            height = std::atoi(b);
            g.fitWindow(width, height);
        } else if (name == "pointer") {
            if (const auto angle = aimAngle(g.cannon, height, std::atoi(a), std::atoi(b))) g.cannon.angle = *angle;
        } else if (name == "angle") {
            g.cannon.angle = readHexFloat(a);
        } else if (name == "turn") {
            g.cannon.angle = turnedAim(g.cannon, width, height, readHexFloat(a));
        } else if (name == "fire") {
            if (g.state == Playing) g.fire();  // as the mouse callback
        } else if (name == "update") {
            g.update(readHexFloat(a));
        } else if (name == "frames") {
            const double dt = readHexFloat(b);
            for (int i = std::atoi(a); i > 0; --i) g.update(dt);
        } else if (name == "reset") {
            g.reset();
        } else if (name == "aid") {
            g.aimAid = !g.aimAid;
        } else if (name == "probe") {
            ring = g.board.landingOf(g.nextShot());
        } else {
            std::fprintf(stderr, "model_ops: unknown operation: %s\n", line.c_str());
            std::exit(2);
        }
        out += line;
        writeState();
    }
};

FILE* openFile(const char* path, const char* mode) {
    FILE* f = std::fopen(path, mode);
    if (!f) {
        std::fprintf(stderr, "model_ops: cannot open %s\n", path);
        std::exit(2);
    }
    return f;
}

int play(const char* opsPath, const char* outPath) {
    FILE* in = openFile(opsPath, "rb");
    FILE* out = openFile(outPath, "wb");
    Player player;
    std::string line;
    for (int c; (c = std::fgetc(in)) != EOF;) {
        if (c == '\r') continue;
        if (c != '\n') {
            line += static_cast<char>(c);
            continue;
        }
        if (!line.empty()) player.apply(line);
        line.clear();
        if (player.out.size() > (1u << 20)) {
            std::fwrite(player.out.data(), 1, player.out.size(), out);
            player.out.clear();
        }
    }
    if (!line.empty()) player.apply(line);
    std::fwrite(player.out.data(), 1, player.out.size(), out);
    std::fclose(in);
    return std::fclose(out) == 0 ? 0 : 1;
}

// A small generator of the operations' own (64-bit, splitmix), apart from
// the game's.
struct Dice {
    std::uint64_t state;
    std::uint64_t next() {
        std::uint64_t z = (state += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
    // From lo to hi, both included.
    int between(int lo, int hi) { return lo + static_cast<int>(next() % static_cast<std::uint64_t>(hi - lo + 1)); }
    bool chance(int percent) { return between(1, 100) <= percent; }
};

// The operations of one sequence: what a player and a fuzzer do, weighted
// so that shots fly, land, remove groups and push rows.
std::string sequenceOps(std::uint64_t seed) {
    Dice dice{seed * 0x2545f4914f6cdd1dull + 1};
    std::string ops = "sequence " + std::to_string(seed) + "\n";
    int width = 400, height = 600;
    if (!dice.chance(60)) {
        width = dice.between(20, 2000);
        height = dice.between(40, 1500);
        ops += "new " + std::to_string(width) + " " + std::to_string(height) + "\n";
    }
    const int count = dice.between(20, 100);
    for (int i = 0; i < count; ++i) {
        const int roll = dice.between(1, 100);
        if (roll <= 30) {
            const int x = dice.chance(90) ? dice.between(0, width - 1) : dice.between(-2000, width + 2000);
            const int y = dice.chance(90) ? dice.between(0, height - 1) : dice.between(-2000, height + 2000);
            ops += "pointer " + std::to_string(x) + " " + std::to_string(y) + "\n";
        } else if (roll <= 45) {
            ops += "fire\n";
        } else if (roll <= 70) {
            const double dt = dice.chance(50) ? dice.between(0, 100) / 1000.0 : dice.between(0, 65535) / 65535.0 * 0.1;
            ops += "frames " + std::to_string(dice.between(1, 40)) + " " + hexFloat(dt) + "\n";
        } else if (roll <= 75) {
            ops += "update " + hexFloat(dice.between(0, 100) / 1000.0) + "\n";
        } else if (roll <= 83) {
            ops += "probe\n";
        } else if (roll <= 87) {
            double angle;
            switch (dice.between(0, 3)) {
                case 0: angle = dice.between(-360, 360); break;
                case 1: angle = dice.between(-3600, 3600) / 10.0; break;
                case 2: angle = dice.between(0, 1 << 30) / static_cast<double>(1 << 30) * 180.0; break;
                default: angle = (dice.between(1, 1 << 30) / 1e3) * (dice.chance(50) ? 1e6 : -1e3); break;
            }
            ops += "angle " + hexFloat(angle) + "\n";
        } else if (roll <= 92) {
            const double degrees = dice.chance(50) ? 1.0 : 0.1;
            ops += "turn " + hexFloat(dice.chance(50) ? degrees : -degrees) + "\n";
        } else if (roll <= 95) {
            ops += "aid\n";
        } else if (roll <= 97) {
            ops += "reset\n";
        } else {
            width = dice.chance(50) ? 400 : dice.between(20, 2000);
            height = dice.chance(50) ? 600 : dice.between(40, 1500);
            ops += "new " + std::to_string(width) + " " + std::to_string(height) + "\n";
        }
    }
    return ops;
}

int generate(std::uint64_t seed, long count, const char* opsPath) {
    FILE* out = openFile(opsPath, "wb");
    for (long i = 0; i < count; ++i) {
        const std::string ops = sequenceOps(seed + static_cast<std::uint64_t>(i));
        std::fwrite(ops.data(), 1, ops.size(), out);
    }
    return std::fclose(out) == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::strcmp(argv[1], "--generate") == 0)
        return generate(std::strtoull(argv[2], nullptr, 10), std::atol(argv[3]), argv[4]);
    if (argc == 3) return play(argv[1], argv[2]);
    std::fprintf(stderr, "usage: model_ops OPS_FILE OUT_FILE | model_ops --generate SEED COUNT OPS_FILE\n");
    return 2;
}
