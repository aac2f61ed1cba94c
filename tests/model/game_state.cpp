/*
 * Compares and fingerprints whole games for the tests, and lets them predict or steer the random
 * generator. sameGame walks two games field by field and gathers each mismatch into one failure
 * message, while stateHash feeds the same fields, plus the generator's current state, into a
 * single 64-bit number. A field added to Game has to be added to both by hand, or a change in it
 * goes unnoticed. The generator helpers repeat the arithmetic of a linear congruential step,
 * forwards in nextState and backwards in primeNextValue.
 */
#include "tests/model/game_state.h"

#include <cstring>
#include <iterator>
#include <sstream>

#include "game/random.h"

namespace {
// Both constants have to equal those of the game's generator, or nextState and primeNextValue no
// longer match its draws. The multiplier must be odd to have an inverse modulo 2^32.
constexpr std::uint32_t MULTIPLIER = 1103515245u;
constexpr std::uint32_t INCREMENT = 12345u;

// The inverse of the multiplier modulo 2^32, by Newton's iteration (each
// step doubles the number of correct low bits).
std::uint32_t inverseMultiplier() {
    // An odd number times itself is 1 modulo 8, so the multiplier is its own inverse in the low 3
    // bits. The steps then give 6, 12, 24 and 48 bits; the fourth already covers all 32, and a
    // further one leaves x unchanged.
    std::uint32_t x = MULTIPLIER;
    for (int i = 0; i < 5; ++i) x *= 2u - MULTIPLIER * x;
    return x;
}

class Differences {
public:
    template <typename T>
    void check(const char* name, const T& expected, const T& actual) {
        // Exact comparison, with no tolerance for doubles. A NaN is reported even against another
        // NaN, and 0.0 equals -0.0. The stream prints six significant digits by default, so two
        // values that differ slightly can look the same in the message.
        if (!(expected == actual)) out_ << "\n  " << name << ": " << expected << " vs " << actual;
    }
    void checkPos(const char* name, GridPos expected, GridPos actual) {
        if (expected != actual)
            out_ << "\n  " << name << ": (" << expected.row << ", " << expected.col << ") vs ("
                 << actual.row << ", " << actual.col << ")";
    }
    void note(const std::string& text) { out_ << "\n  " << text; }
    // Works because each entry starts with a line break, so a single mismatch makes the text
    // non-empty.
    bool any() const { return !out_.str().empty(); }
    std::string text() const { return out_.str(); }

private:
    std::ostringstream out_;
};

void compareBoards(Differences& d, const Board& e, const Board& a) {
    d.check("board.rows", e.rows, a.rows);
    d.check("board.cols", e.cols, a.cols);
    d.check("board.left", e.left, a.left);
    d.check("board.top", e.top, a.top);
    d.check("board.right", e.right, a.right);
    d.check("board.bottom", e.bottom, a.bottom);
    // Both size checks guard the indexing below, which uses the expected board's bounds on the
    // actual one. Going by cells.size() instead of board.rows takes in the overflow row too.
    if (e.cells.size() != a.cells.size()) {
        d.note("board.cells: " + std::to_string(e.cells.size()) + " rows vs " +
               std::to_string(a.cells.size()));
        return;
    }
    for (std::size_t r = 0; r < e.cells.size(); ++r) {
        if (e.cells[r].size() != a.cells[r].size()) {
            d.note("board.cells row " + std::to_string(r) + ": different length");
            continue;
        }
        for (std::size_t c = 0; c < e.cells[r].size(); ++c) {
            const Cell& x = e.cells[r][c];
            const Cell& y = a.cells[r][c];
            if (x.colour != y.colour || x.mark != y.mark)
                d.note("cell (" + std::to_string(r) + ", " + std::to_string(c) + "): {" +
                       std::to_string(x.colour) + ", " + std::to_string(x.mark) + "} vs {" +
                       std::to_string(y.colour) + ", " + std::to_string(y.mark) + "}");
        }
    }
}

// The result depends on the order of the add calls and on the machine's byte order, so reordering
// them changes every hash.
class Hasher {
public:
    void add(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            hash_ ^= bytes[i];
            hash_ *= 1099511628211ull;  // FNV-1a
        }
    }
    // Callers widen integers, bools and enums to std::int64_t themselves: a plain int converts
    // equally well to this overload and to the double one, and the call would be ambiguous.
    void add(std::int64_t v) { add(&v, sizeof v); }
    void add(double v) {
        // Hashes the bit pattern, so 0.0 and -0.0 give different hashes although sameGame treats
        // them as equal.
        std::uint64_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        add(&bits, sizeof bits);
    }
    void add(const Cell& c) {
        add(std::int64_t{c.colour});
        add(std::int64_t{c.mark});
    }
    std::uint64_t value() const { return hash_; }

private:
    std::uint64_t hash_ = 14695981039346656037ull;
};
}  // namespace

::testing::AssertionResult sameGame(const Game& e, const Game& a) {
    Differences d;
    d.check("state", static_cast<int>(e.state), static_cast<int>(a.state));
    d.check("shotsLeft", e.shotsLeft, a.shotsLeft);
    compareBoards(d, e.board, a.board);
    d.check("cannon.x", e.cannon.x, a.cannon.x);
    d.check("cannon.y", e.cannon.y, a.cannon.y);
    d.check("cannon.angle", e.cannon.angle, a.cannon.angle);
    d.check("aimAid", e.aimAid, a.aimAid);
    d.check("nextBubble.colour", e.nextBubble.colour, a.nextBubble.colour);
    d.check("nextBubble.mark", e.nextBubble.mark, a.nextBubble.mark);
    d.check("bullet.cell.colour", e.bullet.cell.colour, a.bullet.cell.colour);
    d.check("bullet.cell.mark", e.bullet.cell.mark, a.bullet.cell.mark);
    d.check("bullet.active", e.bullet.active, a.bullet.active);
    d.check("bullet.x", e.bullet.x, a.bullet.x);
    d.check("bullet.y", e.bullet.y, a.bullet.y);
    d.check("bullet.vx", e.bullet.vx, a.bullet.vx);
    d.check("bullet.vy", e.bullet.vy, a.bullet.vy);
    d.checkPos("target", e.target, a.target);
    d.check("fallingBubbles.size", e.fallingBubbles.size(), a.fallingBubbles.size());
    // The loop tests only x against its end, so equal sizes are what keep y inside its list.
    if (e.fallingBubbles.size() == a.fallingBubbles.size()) {
        auto x = e.fallingBubbles.begin();
        auto y = a.fallingBubbles.begin();
        for (int i = 0; x != e.fallingBubbles.end(); ++x, ++y, ++i) {
            if (x->cell.colour != y->cell.colour || x->cell.mark != y->cell.mark ||
                x->x != y->x || x->y != y->y || x->vx != y->vx || x->vy != y->vy)
                d.note("falling bubble " + std::to_string(i) + " differs");
        }
    }
    if (!d.any()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the games differ (expected vs actual):" << d.text();
}

std::uint64_t stateHash(const Game& g) {
    Hasher h;
    h.add(std::int64_t{g.state});
    h.add(std::int64_t{g.shotsLeft});
    h.add(std::int64_t{g.board.rows});
    h.add(std::int64_t{g.board.cols});
    h.add(g.board.left);
    h.add(g.board.top);
    h.add(g.board.right);
    h.add(g.board.bottom);
    for (const auto& row : g.board.cells)
        for (const Cell& cell : row) h.add(cell);
    h.add(g.cannon.x);
    h.add(g.cannon.y);
    h.add(g.cannon.angle);
    h.add(std::int64_t{g.aimAid});
    h.add(g.nextBubble);
    h.add(g.bullet.cell);
    h.add(std::int64_t{g.bullet.active});
    h.add(g.bullet.x);
    h.add(g.bullet.y);
    h.add(g.bullet.vx);
    h.add(g.bullet.vy);
    h.add(std::int64_t{g.target.row});
    h.add(std::int64_t{g.target.col});
    // The length goes in ahead of the elements, as the rows and columns do for the board.
    h.add(static_cast<std::int64_t>(g.fallingBubbles.size()));
    for (const FallingBubble& b : g.fallingBubbles) {
        h.add(b.cell);
        h.add(b.x);
        h.add(b.y);
        h.add(b.vx);
        h.add(b.vy);
    }
    // This is global state and not part of g, so the hash must be taken before anything else
    // draws. Two games that pass sameGame can still differ here.
    h.add(std::int64_t{randomState()});
    return h.value();
}

// Unsigned overflow wraps, which gives the modulo 2^32 the generator needs.
std::uint32_t nextState(std::uint32_t state) { return state * MULTIPLIER + INCREMENT; }

void primeNextValue(int value) {
    // The value is bits 16 to 30 of the state after the draw, so aim the
    // draw at a state with exactly those bits and step back once.
    const std::uint32_t after = static_cast<std::uint32_t>(value) << 16;
    // Undoes nextState: subtract the increment, then multiply by the inverse, both wrapping. For
    // 32767 the next draw lands on 0x7FFF0000. `value` must lie in 0 to 32767, since 32768 would
    // set only bit 31, which is not part of the drawn value, and would read back as 0.
    setRandomState((after - INCREMENT) * inverseMultiplier());
}
