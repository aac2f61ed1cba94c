// The game's own sine, cosine and arctangent (see trig.h): an argument
// reduction that is exact for every double, then minimax polynomials whose
// coefficients are the published ones for these kernels. Every operation is
// a single IEEE double operation written out in order; the build compiles
// this file without contraction into fused multiply-adds, which would round
// once where the others round twice.
#include "game/trig.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

std::uint64_t bitsOf(double x) {
    std::uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    return bits;
}

double fromBits(std::uint64_t bits) {
    double x;
    std::memcpy(&x, &bits, sizeof x);
    return x;
}

bool negative(double x) { return (bitsOf(x) >> 63) != 0; }

// The exponent and the top of the mantissa without the sign: the thresholds
// below are written in these, where a comparison of whole doubles would
// need constants no one can read.
std::uint32_t highWord(double x) { return static_cast<std::uint32_t>(bitsOf(x) >> 32) & 0x7fffffffu; }

int biasedExponent(double x) { return static_cast<int>(highWord(x) >> 20); }

// 2^k, for k from -1022 to 1023.
double powerOfTwo(int k) { return fromBits(static_cast<std::uint64_t>(k + 1023) << 52); }

// sin(x + y) for |x + y| up to about pi/4, y the tail of a reduced argument.
double sinKernel(double x, double y) {
    constexpr double S1 = -1.66666666666666324348e-01;
    constexpr double S2 = 8.33333333332248946124e-03;
    constexpr double S3 = -1.98412698298579493134e-04;
    constexpr double S4 = 2.75573137070700676789e-06;
    constexpr double S5 = -2.50507602534068634195e-08;
    constexpr double S6 = 1.58969099521155010221e-10;
    const double z = x * x;
    const double v = z * x;
    const double r = S2 + z * (S3 + z * (S4 + z * (S5 + z * S6)));
    if (y == 0.0) return x + v * (S1 + z * r);
    return x - ((z * (0.5 * y - v * r) - y) - v * S1);
}

// cos(x + y) for |x + y| up to about pi/4. 1 - z/2 is added last, with the
// rounding error of that subtraction carried into the small terms.
double cosKernel(double x, double y) {
    constexpr double C1 = 4.16666666666666019037e-02;
    constexpr double C2 = -1.38888888888741095749e-03;
    constexpr double C3 = 2.48015872894767294178e-05;
    constexpr double C4 = -2.75573143513906633035e-07;
    constexpr double C5 = 2.08757232129817482790e-09;
    constexpr double C6 = -1.13596475577881948265e-11;
    const double z = x * x;
    const double w = z * z;
    const double r = z * (C1 + z * (C2 + z * C3)) + w * w * (C4 + z * (C5 + z * C6));
    const double hz = 0.5 * z;
    const double a = 1.0 - hz;
    return a + (((1.0 - a) - hz) + (z * r - x * y));
}

// x = quadrant x pi/2 + hi + lo, with |hi + lo| at most about pi/4 and lo
// below half a unit in the last place of hi.
struct Reduced {
    int quadrant;
    double hi;
    double lo;
};

// Up to 2^19 x pi/2, Cody and Waite's reduction: pi/2 in parts of 33 bits,
// each product with the quadrant's number exact, a second and third part
// taken only where the first cancels most of x's bits away.
Reduced reduceMedium(double x) {
    constexpr double INV_PIO2 = 6.36619772367581382433e-01;
    constexpr double PIO2_1 = 1.57079632673412561417e+00;   // the first 33 bits of pi/2
    constexpr double PIO2_1T = 6.07710050650619224932e-11;  // pi/2 - PIO2_1
    constexpr double PIO2_2 = 6.07710050630396597660e-11;   // the next 33 bits
    constexpr double PIO2_2T = 2.02226624879595063154e-21;  // pi/2 - PIO2_1 - PIO2_2
    constexpr double PIO2_3 = 2.02226624871116645580e-21;   // the next 33 bits
    constexpr double PIO2_3T = 8.47842766036889956997e-32;  // pi/2 - PIO2_1 - PIO2_2 - PIO2_3
    const double t = std::fabs(x);
    const double fn = std::floor(t * INV_PIO2 + 0.5);
    double r = t - fn * PIO2_1;
    double w = fn * PIO2_1T;
    double hi = r - w;
    const int exponent = biasedExponent(t);
    if (exponent - biasedExponent(hi) > 16) {
        double u = r;
        w = fn * PIO2_2;
        r = u - w;
        w = fn * PIO2_2T - ((u - r) - w);
        hi = r - w;
        if (exponent - biasedExponent(hi) > 49) {
            u = r;
            w = fn * PIO2_3;
            r = u - w;
            w = fn * PIO2_3T - ((u - r) - w);
            hi = r - w;
        }
    }
    const double lo = (r - hi) - w;
    const int n = static_cast<int>(fn);
    return negative(x) ? Reduced{-n, -hi, -lo} : Reduced{n, hi, lo};
}

// The binary digits of 2/pi after the point, 32 a word: enough for the
// largest double and 192 digits beyond it.
constexpr std::uint32_t TWO_OVER_PI[] = {
    0xA2F9836E, 0x4E441529, 0xFC2757D1, 0xF534DDC0, 0xDB629599, 0x3C439041,
    0xFE5163AB, 0xDEBBC561, 0xB7246E3A, 0x424DD2E0, 0x06492EEA, 0x09D1921C,
    0xFE1DEB1C, 0xB129A73E, 0xE88235F5, 0x2EBB4484, 0xE99C7026, 0xB45F7E41,
    0x3991D639, 0x835339F4, 0x9C845F8B, 0xBDF9283B, 0x1FF897FF, 0xDE05980F,
    0xEF2F118B, 0x5A0A6D1F, 0x6D367ECF, 0x27CB09B7, 0x4F463F66, 0x9E5FEA2D,
    0x7527BAC7, 0xEBE5F17B, 0x3D0739F7, 0x8A5292EA, 0x6BFB5FB1, 0x1F8D5D08,
    0x56033046, 0xFC7B6BAB, 0xF0CFBC20, 0x9AF4361D, 0xA9E39161, 0x5EE61B08,
    0x6599855F, 0x14A06840,
};

// 32 digits of 2/pi from digit `first` on, the first after the point being 1.
std::uint32_t twoOverPiDigits(int first) {
    const int word = (first - 1) / 32;
    const int shift = (first - 1) % 32;
    const std::uint64_t pair = (std::uint64_t{TWO_OVER_PI[word]} << 32) | TWO_OVER_PI[word + 1];
    return static_cast<std::uint32_t>(pair >> (32 - shift));
}

// A fixed-point number of 256 bits, its words least significant first.
struct Wide {
    std::uint32_t word[8] = {};

    bool bit(int i) const { return i >= 0 && ((word[i / 32] >> (i % 32)) & 1u) != 0; }
    // `count` bits (at most 64) from bit `low` up; bits below 0 are 0.
    std::uint64_t bits(int low, int count) const {
        std::uint64_t v = 0;
        for (int i = low + count - 1; i >= low; --i) v = (v << 1) | (bit(i) ? 1u : 0u);
        return v;
    }
};

// Beyond 2^19 x pi/2, Payne and Hanek's reduction: x's 53-bit integer
// significand times the 192 digits of 2/pi that give the quadrant and the
// fraction (those before them give multiples of 4, those after less than
// 2^-130 of the fraction), in integer arithmetic, exact. No double lies
// closer to a multiple of pi/2 than about 2^-61 times itself, so the
// fraction keeps more than 106 significant bits, which become hi + lo.
Reduced reduceHuge(double x) {
    constexpr int WORDS = 6;
    const std::uint64_t bits = bitsOf(x);
    const std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    const int e = static_cast<int>((bits >> 52) & 0x7ff) - 1075;  // |x| = m 2^e
    const int first = e - 1 > 1 ? e - 1 : 1;
    std::uint32_t digits[WORDS];  // least significant first
    for (int k = 0; k < WORDS; ++k) digits[WORDS - 1 - k] = twoOverPiDigits(first + 32 * k);

    Wide p;
    const std::uint32_t mWords[2] = {static_cast<std::uint32_t>(m), static_cast<std::uint32_t>(m >> 32)};
    for (int i = 0; i < 2; ++i) {
        std::uint64_t carry = 0;
        for (int k = 0; k < WORDS; ++k) {
            const std::uint64_t t = std::uint64_t{mWords[i]} * digits[k] + p.word[i + k] + carry;
            p.word[i + k] = static_cast<std::uint32_t>(t);
            carry = t >> 32;
        }
        p.word[i + WORDS] = static_cast<std::uint32_t>(carry);
    }

    // |x| x 2/pi = p / 2^f: the two bits above the point are the quadrant
    // modulo 4, the f below it the fraction, rounded to the nearest quadrant.
    const int f = first + 32 * WORDS - 1 - e;
    int n = (p.bit(f) ? 1 : 0) + (p.bit(f + 1) ? 2 : 0);
    for (int i = f; i < 256; ++i) p.word[i / 32] &= ~(1u << (i % 32));
    bool below = false;
    if (p.bit(f - 1)) {
        // The fraction is 1 - (2^f - p) / 2^f: the next quadrant, less the rest.
        n += 1;
        below = true;
        std::uint64_t borrow = 1;
        for (std::uint32_t& w : p.word) {
            const std::uint64_t t = std::uint64_t{static_cast<std::uint32_t>(~w)} + borrow;
            w = static_cast<std::uint32_t>(t);
            borrow = t >> 32;
        }
        for (int i = f; i < 256; ++i) p.word[i / 32] &= ~(1u << (i % 32));
    }
    int top = f - 1;
    while (top >= 0 && !p.bit(top)) --top;
    if (top < 0) return Reduced{n, 0.0, 0.0};
    const double fractionHi = static_cast<double>(p.bits(top - 52, 53)) * powerOfTwo(top - 52 - f);
    const double fractionLo = static_cast<double>(p.bits(top - 105, 53)) * powerOfTwo(top - 105 - f);

    // Times pi/2 as two doubles, the leading product exact by Dekker's
    // splitting of the factors into halves.
    constexpr double PIO2_HI = 1.57079632679489655800e+00;
    constexpr double PIO2_LO = 6.12323399573676603587e-17;
    constexpr double SPLIT = 134217729.0;  // 2^27 + 1
    const auto split = [](double a, double& high, double& low) {
        const double c = SPLIT * a;
        high = c - (c - a);
        low = a - high;
    };
    double ah, al, bh, bl;
    split(fractionHi, ah, al);
    split(PIO2_HI, bh, bl);
    const double product = fractionHi * PIO2_HI;
    const double error = ((ah * bh - product) + ah * bl + al * bh) + al * bl;
    const double tail = error + (fractionHi * PIO2_LO + fractionLo * PIO2_HI);
    double hi = product + tail;
    double lo = tail - (hi - product);
    if (below != negative(x)) {
        hi = -hi;
        lo = -lo;
    }
    return Reduced{negative(x) ? -n : n, hi, lo};
}

Reduced reduce(double x) { return highWord(x) <= 0x413921fb ? reduceMedium(x) : reduceHuge(x); }

unsigned quadrantOf(const Reduced& r) { return static_cast<unsigned>(r.quadrant) & 3u; }

// atan(x) for every double, within a unit in the last place: the argument
// is brought near 0, 0.5, 1, 1.5 or infinity and the rest is a series in
// x^2 whose odd and even halves are summed apart.
double atanOf(double x) {
    constexpr double ATAN_HI[] = {
        4.63647609000806093515e-01,  // atan(0.5)
        7.85398163397448278999e-01,  // atan(1)
        9.82793723247329054082e-01,  // atan(1.5)
        1.57079632679489655800e+00,  // atan(infinity)
    };
    constexpr double ATAN_LO[] = {
        2.26987774529616870924e-17,
        3.06161699786838301793e-17,
        1.39033110312309984516e-17,
        6.12323399573676603587e-17,
    };
    constexpr double AT[] = {
        3.33333333333329318027e-01,  -1.99999999998764832476e-01, 1.42857142725034663711e-01,
        -1.11111104054623557880e-01, 9.09088713343650656196e-02,  -7.69187620504482999495e-02,
        6.66107313738753120669e-02,  -5.83357013379057348645e-02, 4.97687799461593236017e-02,
        -3.65315727442169155270e-02, 1.62858201153657823623e-02,
    };
    const std::uint32_t ix = highWord(x);
    const bool minus = negative(x);
    if (ix >= 0x44100000) {  // |x| >= 2^66, or not a number
        if (std::isnan(x)) return x + x;
        return minus ? -ATAN_HI[3] - ATAN_LO[3] : ATAN_HI[3] + ATAN_LO[3];
    }
    int id;
    if (ix < 0x3fdc0000) {                   // |x| < 0.4375
        if (ix < 0x3e400000) return x;       // |x| < 2^-27: atan x = x to the last bit
        id = -1;
    } else {
        x = std::fabs(x);
        if (ix < 0x3ff30000) {      // |x| < 1.1875
            if (ix < 0x3fe60000) {  // 7/16 <= |x| < 11/16
                id = 0;
                x = (2.0 * x - 1.0) / (2.0 + x);
            } else {  // 11/16 <= |x| < 19/16
                id = 1;
                x = (x - 1.0) / (x + 1.0);
            }
        } else if (ix < 0x40038000) {  // 19/16 <= |x| < 39/16
            id = 2;
            x = (x - 1.5) / (1.0 + 1.5 * x);
        } else {  // 39/16 <= |x| < 2^66
            id = 3;
            x = -1.0 / x;
        }
    }
    const double z = x * x;
    const double w = z * z;
    const double s1 = z * (AT[0] + w * (AT[2] + w * (AT[4] + w * (AT[6] + w * (AT[8] + w * AT[10])))));
    const double s2 = w * (AT[1] + w * (AT[3] + w * (AT[5] + w * (AT[7] + w * AT[9]))));
    if (id < 0) return x - x * (s1 + s2);
    const double result = ATAN_HI[id] - ((x * (s1 + s2) - ATAN_LO[id]) - x);
    return minus ? -result : result;
}

}  // namespace

namespace trig {

double sin(double x) {
    const std::uint32_t ix = highWord(x);
    if (ix <= 0x3fe921fb) {              // |x| <= pi/4
        if (ix < 0x3e500000) return x;   // |x| < 2^-26: sin x = x to the last bit
        return sinKernel(x, 0.0);
    }
    if (ix >= 0x7ff00000) return x - x;  // not a number, for infinities too
    const Reduced r = reduce(x);
    switch (quadrantOf(r)) {
        case 0: return sinKernel(r.hi, r.lo);
        case 1: return cosKernel(r.hi, r.lo);
        case 2: return -sinKernel(r.hi, r.lo);
        default: return -cosKernel(r.hi, r.lo);
    }
}

double cos(double x) {
    const std::uint32_t ix = highWord(x);
    if (ix <= 0x3fe921fb) {               // |x| <= pi/4
        if (ix < 0x3e400000) return 1.0;  // |x| < 2^-27: cos x = 1 to the last bit
        return cosKernel(x, 0.0);
    }
    if (ix >= 0x7ff00000) return x - x;
    const Reduced r = reduce(x);
    switch (quadrantOf(r)) {
        case 0: return cosKernel(r.hi, r.lo);
        case 1: return -sinKernel(r.hi, r.lo);
        case 2: return -cosKernel(r.hi, r.lo);
        default: return sinKernel(r.hi, r.lo);
    }
}

double atan2(double y, double x) {
    constexpr double PI = 3.1415926535897931160e+00;
    constexpr double PI_LO = 1.2246467991473531772e-16;  // pi - PI
    constexpr double PI_O_2 = 1.5707963267948965580e+00;
    constexpr double PI_O_4 = 7.8539816339744827900e-01;
    if (std::isnan(x) || std::isnan(y)) return x + y;
    if (x == 1.0) return atanOf(y);
    // Which of the four quadrants, by the signs, signed zeros included.
    const int quadrant = (negative(y) ? 1 : 0) | (negative(x) ? 2 : 0);
    if (y == 0.0) {
        switch (quadrant) {
            case 0:
            case 1: return y;  // +-0 for x > 0 or +0
            case 2: return PI;
            default: return -PI;
        }
    }
    if (x == 0.0) return negative(y) ? -PI_O_2 : PI_O_2;
    if (std::isinf(x)) {
        if (std::isinf(y)) {
            switch (quadrant) {
                case 0: return PI_O_4;
                case 1: return -PI_O_4;
                case 2: return 3.0 * PI_O_4;
                default: return -3.0 * PI_O_4;
            }
        }
        switch (quadrant) {
            case 0: return 0.0;
            case 1: return -0.0;
            case 2: return PI;
            default: return -PI;
        }
    }
    if (std::isinf(y)) return negative(y) ? -PI_O_2 : PI_O_2;

    // The ratio's exponent tells where atan(|y / x|) is pi/2 or 0 to the
    // last bit, and where y / x would overflow or underflow.
    const int k = biasedExponent(y) - biasedExponent(x);
    double z;
    int q = quadrant;
    if (k > 60) {
        z = PI_O_2 + 0.5 * PI_LO;
        q &= 1;
    } else if (negative(x) && k < -60) {
        z = 0.0;
    } else {
        z = atanOf(std::fabs(y / x));
    }
    switch (q) {
        case 0: return z;
        case 1: return -z;
        case 2: return PI - (z - PI_LO);
        default: return (z - PI_LO) - PI;
    }
}

}  // namespace trig
