// The game's own sine, cosine and arctangent (see trig.h): an argument
// reduction that is exact for every double, then Taylor's series (of sin
// and cos; of atan after a step to the nearest eighth) summed in pairs of
// doubles and rounded once, so that they give the correctly rounded value
// for all but the rarest arguments: the value a C library that rounds
// correctly gives too, which keeps the Linux build's games as they were.
// Every operation is a single IEEE double operation written out in order;
// the build compiles this file without contraction into fused
// multiply-adds, which would round once where the pairs need two roundings.
#include "game/trig.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "game/bits.h"

namespace {

bool negative(double x) { return (bitsOf(x) >> 63) != 0; }

// The exponent and the top of the mantissa without the sign: the thresholds
// below are written in these, where a comparison of whole doubles would
// need constants no one can read.
std::uint32_t highWord(double x) { return static_cast<std::uint32_t>(bitsOf(x) >> 32) & 0x7fffffffu; }

int biasedExponent(double x) { return static_cast<int>(highWord(x) >> 20); }

// 2^k, for k from -1022 to 1023.
double powerOfTwo(int k) { return fromBits(static_cast<std::uint64_t>(k + 1023) << 52); }

// Numbers carried as an unevaluated sum of two doubles, hi + lo with lo
// below half a unit of hi: about 106 bits, so that a value worked out in
// them and rounded once at the end is the correctly rounded one but for
// the rarest arguments, as the C libraries that round correctly give it.
struct Double2 {
    double hi;
    double lo;
};

// a + b exactly, for |a| >= |b|.
Double2 quickSum(double a, double b) {
    const double s = a + b;
    return {s, b - (s - a)};
}

// a + b exactly, in any order.
Double2 exactSum(double a, double b) {
    const double s = a + b;
    const double bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}

// a = high + low, high with the upper 26 bits of a's significand (Veltkamp).
void splitHalves(double a, double& high, double& low) {
    const double c = 134217729.0 * a;  // 2^27 + 1
    high = c - (c - a);
    low = a - high;
}

// a x b exactly, by Dekker's products of the halves: no fused multiply-add,
// which not every target has.
Double2 exactProduct(double a, double b) {
    double ah, al, bh, bl;
    splitHalves(a, ah, al);
    splitHalves(b, bh, bl);
    const double p = a * b;
    return {p, ((ah * bh - p) + ah * bl + al * bh) + al * bl};
}

Double2 add(Double2 a, Double2 b) {
    const Double2 s = exactSum(a.hi, b.hi);
    return quickSum(s.hi, s.lo + (a.lo + b.lo));
}

Double2 add(Double2 a, double b) {
    const Double2 s = exactSum(a.hi, b);
    return quickSum(s.hi, s.lo + a.lo);
}

Double2 multiply(Double2 a, Double2 b) {
    const Double2 p = exactProduct(a.hi, b.hi);
    return quickSum(p.hi, p.lo + (a.hi * b.lo + a.lo * b.hi));
}

Double2 multiply(Double2 a, double b) {
    const Double2 p = exactProduct(a.hi, b);
    return quickSum(p.hi, p.lo + a.lo * b);
}

Double2 divide(Double2 a, Double2 b) {
    const double q = a.hi / b.hi;
    const Double2 r = add(a, multiply(b, -q));
    return quickSum(q, r.hi / b.hi);
}

Double2 negated(Double2 a) { return {-a.hi, -a.lo}; }

// Taylor's series of sin x / x and cos x in z = x^2, their coefficients
// (-1)^k / (2k + 1)! and (-1)^k / (2k)!: the first terms to 106 bits, the
// rest, whose sum is small beside them, to 53. For |x| up to pi/4 the
// first term left out is below 2^-80 of the sum.
constexpr Double2 SIN_1 = {-0x1.5555555555555p-3, -0x1.5555555555555p-57};  // -1/3!
constexpr Double2 SIN_2 = {0x1.1111111111111p-7, 0x1.1111111111111p-63};    // 1/5!
constexpr Double2 SIN_3 = {-0x1.a01a01a01a01ap-13, -0x1.a01a01a01a01ap-73};  // -1/7!
constexpr double SIN_TAIL[] = {0x1.71de3a556c734p-19,  -0x1.ae64567f544e4p-26, 0x1.6124613a86d09p-33,
                               -0x1.ae7f3e733b81fp-41, 0x1.952c77030ad4ap-49,  -0x1.2f49b46814157p-57,
                               0x1.71b8ef6dcf572p-66};  // 1/9! to 1/21!
constexpr Double2 COS_2 = {0x1.5555555555555p-5, 0x1.5555555555555p-59};    // 1/4!
constexpr Double2 COS_3 = {-0x1.6c16c16c16c17p-10, 0x1.f49f49f49f49fp-65};  // -1/6!
constexpr Double2 COS_4 = {0x1.a01a01a01a01ap-16, 0x1.a01a01a01a01ap-76};  // 1/8!
constexpr double COS_TAIL[] = {-0x1.27e4fb7789f5cp-22, 0x1.1eed8eff8d898p-29, -0x1.93974a8c07c9dp-37,
                               0x1.ae7f3e733b81fp-45,  -0x1.6827863b97d97p-53, 0x1.e542ba4020225p-62,
                               -0x1.0ce396db7f853p-70};  // -1/10! to -1/22!

// The tail's sum, highest power first.
template <std::size_t N>
double horner(const double (&c)[N], double z) {
    double sum = c[N - 1];
    for (std::size_t i = N - 1; i-- > 0;) sum = c[i] + z * sum;
    return sum;
}

// sin(x + y), correctly rounded but for the rarest arguments, for
// |x + y| up to about pi/4, y the tail of a reduced argument.
double sinKernel(double x, double y) {
    const Double2 r = quickSum(x, y);
    const Double2 z = multiply(r, r);
    Double2 s = add(SIN_3, z.hi * horner(SIN_TAIL, z.hi));
    s = add(SIN_2, multiply(z, s));
    s = add(SIN_1, multiply(z, s));
    s = add(multiply(z, s), 1.0);
    return multiply(s, r).hi;
}

// cos(x + y), likewise.
double cosKernel(double x, double y) {
    const Double2 r = quickSum(x, y);
    const Double2 z = multiply(r, r);
    Double2 c = add(COS_4, z.hi * horner(COS_TAIL, z.hi));
    c = add(COS_3, multiply(z, c));
    c = add(COS_2, multiply(z, c));
    c = add(multiply(z, c), -0.5);
    return add(multiply(z, c), 1.0).hi;
}

// x = quadrant x pi/2 + hi + lo, with |hi + lo| at most about pi/4 and lo
// below half a unit in the last place of hi.
struct Reduced {
    int quadrant;
    double hi;
    double lo;
};

// Up to 2^19 x pi/2, Cody and Waite's reduction: pi/2 in parts of 33 bits,
// each product with the quadrant's number exact. Two parts and the rest of
// pi/2 leave the remainder's error below 2^-100 of x; a third part is taken
// where the remainder has cancelled more than 49 of x's bits away.
Reduced reduceMedium(double x) {
    constexpr double INV_PIO2 = 6.36619772367581382433e-01;
    constexpr double PIO2_1 = 1.57079632673412561417e+00;   // the first 33 bits of pi/2
    constexpr double PIO2_2 = 6.07710050630396597660e-11;   // the next 33 bits
    constexpr double PIO2_2T = 2.02226624879595063154e-21;  // pi/2 - PIO2_1 - PIO2_2
    constexpr double PIO2_3 = 2.02226624871116645580e-21;   // the next 33 bits
    constexpr double PIO2_3T = 8.47842766036889956997e-32;  // pi/2 - PIO2_1 - PIO2_2 - PIO2_3
    const double t = std::fabs(x);
    const double fn = std::floor(t * INV_PIO2 + 0.5);
    double u = t - fn * PIO2_1;
    double w = fn * PIO2_2;
    double r = u - w;
    w = fn * PIO2_2T - ((u - r) - w);
    double hi = r - w;
    if (biasedExponent(t) - biasedExponent(hi) > 49) {
        u = r;
        w = fn * PIO2_3;
        r = u - w;
        w = fn * PIO2_3T - ((u - r) - w);
        hi = r - w;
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

    // Times pi/2 as two doubles.
    constexpr Double2 PIO2 = {0x1.921fb54442d18p+0, 0x1.1a62633145c07p-54};
    Double2 r = multiply(PIO2, quickSum(fractionHi, fractionLo));
    if (below != negative(x)) r = negated(r);
    return Reduced{negative(x) ? -n : n, r.hi, r.lo};
}

Reduced reduce(double x) { return highWord(x) <= 0x413921fb ? reduceMedium(x) : reduceHuge(x); }

unsigned quadrantOf(const Reduced& r) { return static_cast<unsigned>(r.quadrant) & 3u; }

// atan(t) for |t| up to 1/16, t = hi + lo: Taylor's series, the terms
// after -t^3/3 below 2^-19 of t and summed in plain doubles.
Double2 atanNearZero(Double2 t) {
    constexpr Double2 THIRD = {-0x1.5555555555555p-2, -0x1.5555555555555p-56};  // -1/3
    constexpr double TAIL[] = {0x1.999999999999ap-3,  -0x1.2492492492492p-3, 0x1.c71c71c71c71cp-4,
                               -0x1.745d1745d1746p-4, 0x1.3b13b13b13b14p-4,  -0x1.1111111111111p-4,
                               0x1.e1e1e1e1e1e1ep-5,  -0x1.af286bca1af28p-5};  // 1/5 to -1/19
    const Double2 z = multiply(t, t);
    const Double2 series = add(THIRD, z.hi * horner(TAIL, z.hi));
    return add(t, multiply(multiply(z, series), t));
}

// atan(q) for q = hi + lo from 0 to 1: atan(c) + atan((q - c) / (1 + q c))
// with c the nearest eighth, whose arctangent is a constant.
Double2 atanOfRatio(Double2 q) {
    constexpr Double2 ATAN_EIGHTHS[] = {
        {0.0, 0.0},
        {0x1.fd5ba9aac2f6ep-4, -0x1.cd37686760c17p-59},  // atan(1/8)
        {0x1.f5b75f92c80ddp-3, 0x1.8ab6e3cf7afbdp-57},
        {0x1.6f61941e4def1p-2, -0x1.c63aae6f6e918p-56},
        {0x1.dac670561bb4fp-2, 0x1.a2b7f222f65e2p-56},  // atan(1/2)
        {0x1.1e00babdefeb4p-1, -0x1.928df287a668fp-58},
        {0x1.4978fa3269ee1p-1, 0x1.2419a87f2a458p-56},
        {0x1.700a7c5784634p-1, -0x1.8c34d25aadef6p-56},
        {0x1.921fb54442d18p-1, 0x1.1a62633145c07p-55},  // atan(1) = pi/4
    };
    const int k = static_cast<int>(q.hi * 8.0 + 0.5);
    if (k == 0) return atanNearZero(q);
    const double c = k / 8.0;
    const Double2 t = divide(add(q, -c), add(multiply(q, c), 1.0));
    return add(ATAN_EIGHTHS[k], atanNearZero(t));
}

// 2^k, the scale that brings a pair of doubles whose exponents lie within
// 61 of each other near 1 together, where the quotient's remainder neither
// overflows nor underflows.
double scaleNearOne(double a) {
    const int e = biasedExponent(a) - 1023;
    if (e > 900) return powerOfTwo(-600);
    if (e < -900) return powerOfTwo(600);
    return 1.0;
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
    constexpr double PI_O_2 = 1.5707963267948965580e+00;
    constexpr double PI_O_4 = 7.8539816339744827900e-01;
    constexpr Double2 PI2 = {0x1.921fb54442d18p+1, 0x1.1a62633145c07p-53};
    constexpr Double2 PI_O_2_2 = {0x1.921fb54442d18p+0, 0x1.1a62633145c07p-54};
    if (std::isnan(x) || std::isnan(y)) return x + y;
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

    // Where |y / x| is beyond 2^60 or below 2^-60 the angle is pi/2, or the
    // ratio itself, or pi, to the last bit, and the ratio may not be a
    // double at all.
    const int k = biasedExponent(y) - biasedExponent(x);
    if (k > 60) return negative(y) ? -PI_O_2 : PI_O_2;
    if (k < -60) {
        if (negative(x)) return negative(y) ? -PI : PI;
        return y / x;
    }

    // The smaller over the larger, as two doubles: the quotient and its
    // remainder, exact, over the divisor.
    double a = std::fabs(y);
    double b = std::fabs(x);
    const bool steep = a > b;
    if (steep) {
        const double swap = a;
        a = b;
        b = swap;
    }
    const double scale = scaleNearOne(b);
    a = a * scale;
    b = b * scale;
    const double q = a / b;
    const Double2 qb = exactProduct(q, b);
    const double remainder = ((a - qb.hi) - qb.lo) / b;
    Double2 angle = atanOfRatio(quickSum(q, remainder));
    if (steep) angle = add(PI_O_2_2, negated(angle));
    if (negative(x)) angle = add(PI2, negated(angle));
    return negative(y) ? -angle.hi : angle.hi;
}

}  // namespace trig
