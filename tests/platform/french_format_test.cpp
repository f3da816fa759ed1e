/*
 * Tests the French formatting and parsing helpers. formatMoney is checked against fixed strings
 * and against QLocale French/France itself, formatNumber against its shortest form, and the
 * kilometre, hour, whole-number, time and date formats against fixed texts. parseMoney and
 * parseDate must accept the forms listed and give nullopt for the rest, and money and numbers must
 * stay French when the default locale changes.
 */
#include "platform/french_format.h"

#include <QLocale>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

// Qt's French data groups thousands with a narrow no-break space and puts a no-break space before "€".
QString french(const char* utf8) {
    // '_' becomes the narrow no-break space and '~' the no-break space, so "1_234,50~€" reads as
    // the locale writes it.
    return QString::fromUtf8(utf8).replace(u'_', QChar(0x202F)).replace(u'~', QChar(0x00A0));
}

// -0.001 rounds to zero and shows without a sign, while -0.5 keeps its leading minus.
TEST(FrenchFormat, MoneyUsesTheFrenchCurrencyFormWithALeadingMinus) {
    const struct {
        double amount;
        const char* expected;
    } cases[] = {
        {1234.5, "1_234,50~€"}, {-1234.5, "-1_234,50~€"},        {-0.5, "-0,50~€"}, {0.0, "0,00~€"},
        {-0.001, "0,00~€"},     {1234567.891, "1_234_567,89~€"}, {45.0, "45,00~€"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatMoney(c.amount), french(c.expected)) << c.amount;
}

// Expected texts come from the locale: the currency form of the absolute value, with "-" put in
// front for negatives. The amounts include decimal ties such as 2.675 and 1.005, whose doubles lie
// just off the half, and very large, tiny and infinite values.
TEST(FrenchFormat, MoneyWritesTheDigitsOfTheFrenchLocale) {
    const QLocale locale(QLocale::French, QLocale::France);
    for (const double amount :
         {0.125, 0.375, 2.675, 1.005, 0.005, 0.994, 0.995, 9.995, 99.999, 999.995, 1000.0, 12345.678,
          999999.995, 1234567.125, 98765432109.87, 999999999999999.0, 1e15, 1e20, -0.125, -2.675, -999.995,
          0.1 + 0.2,
          // Around the end of the hand-written digits, exact halves of a hundredth and the smallest.
          1e13, std::nextafter(1e13, 0.0), 9999999999999.995, 4503599627370.495, 0.015, 0.025,
          0.0050000000000000001, std::nextafter(0.005, 0.0), std::numeric_limits<double>::denorm_min(),
          1e-300, std::numeric_limits<double>::max(), std::numeric_limits<double>::infinity()}) {
        // -0.0 is not below zero, so no sign is expected for it.
        const QString sign = amount < 0 ? QStringLiteral("-") : QString();
        EXPECT_EQ(formatMoney(amount), sign + locale.toCurrencyString(std::abs(amount), QString(), 2))
            << amount;
    }
    // NaN has no sign to move, so it is compared with the locale's own form directly.
    EXPECT_EQ(formatMoney(std::numeric_limits<double>::quiet_NaN()),
              locale.toCurrencyString(std::numeric_limits<double>::quiet_NaN(), QString(), 2));
    // Each hundredth, the doubles on either side of it and of its half, as the locale rounds them.
    for (int hundredths = 0; hundredths < 300000; hundredths += 7) {
        const double amount = hundredths / 100.0;
        const double half = (hundredths + 0.5) / 100.0;
        // With each amount come the doubles just below and above it and its half, and a large
        // value ending near .125 to test ties far from zero; ASSERT stops at the first difference
        // instead of repeating one failure thousands of times.
        for (const double near :
             {amount, std::nextafter(amount, 0.0), std::nextafter(amount, 1e300), half,
              std::nextafter(half, 0.0), std::nextafter(half, 1e300), amount * 1e7 + 0.125})
            ASSERT_EQ(formatMoney(near), locale.toCurrencyString(near, QString(), 2)) << near;
    }
}

TEST(FrenchFormat, MoneyIgnoresTheDefaultLocale) {
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QString money = formatMoney(-1234.5);
    const QString number = formatNumber(22.5792);
    // Both results are taken before the default is restored, so a failing check cannot leave the
    // English default for later tests.
    QLocale::setDefault(saved);
    EXPECT_EQ(money, french("-1_234,50~€"));
    EXPECT_EQ(number, "22,5792");
}

// Round trips first, then parseMoney alone: a dot decimal, plain blanks, parentheses for a
// negative and a bare minus are accepted; empty text, letters, several commas, a lone euro sign
// and a minus together with parentheses give nullopt.
TEST(FrenchFormat, MoneyReadsBackWhatItWrites) {
    for (const double amount : {1234.5, -1234.5, -0.5, 0.0, 1234567.89, 0.07}) {
        const std::optional<double> read = parseMoney(formatMoney(amount));
        ASSERT_TRUE(read.has_value()) << amount;
        // EXPECT_DOUBLE_EQ tolerates a few units in the last place between the amount and the
        // value read from its two-decimal text.
        EXPECT_DOUBLE_EQ(*read, amount);
    }
    const struct {
        const char* text;
        std::optional<double> expected;
    } cases[] = {
        {"45.5", 45.5},          {"1 234,50 €", 1234.5}, {"(0,50~€)", -0.5},
        {"-12", -12.0},          {"", std::nullopt},     {"abc", std::nullopt},
        {"1,2,3", std::nullopt}, {"€", std::nullopt},    {"-(1,00 €)", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseMoney(french(c.text)), c.expected) << c.text;
}

// No grouping, a comma as decimal mark, at most fifteen significant digits (1/3 ends after fifteen
// 3s and 0.1+0.2 shows 0,3), an exponent form for 1e15 and beyond and for 2e-6 while 0.00001 stays
// plain, and negative zero written "0".
TEST(FrenchFormat, NumbersTakeTheShortestFormUpToFifteenDigits) {
    const struct {
        double value;
        const char* expected;
    } cases[] = {
        {22.5792, "22,5792"},
        {63.0, "63"},
        {0.1 + 0.2, "0,3"},
        {-0.5, "-0,5"},
        {1234567.5, "1234567,5"},
        {1.0 / 3.0, "0,333333333333333"},
        {2.0 / 3.0, "0,666666666666667"},
        {9.9999999999999999, "10"},
        {100.0, "100"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E15"},
        {-1.5e20, "-1,5E20"},
        {0.00001, "0,00001"},
        {0.000123, "0,000123"},
        {2e-6, "2E-6"},
        {0.0, "0"},
        {-0.0, "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatNumber(c.value), c.expected) << c.expected;
}

// Two decimals, thousands grouped by U+202F, and " km" after an ordinary space; -0.001 rounds to
// zero and loses its sign.
TEST(FrenchFormat, KilometresHaveTwoDecimalsAndGroupedThousands) {
    EXPECT_EQ(formatKilometres(12.5), "12,50 km");
    EXPECT_EQ(formatKilometres(1234.567), "1\u202F234,57 km");
    EXPECT_EQ(formatKilometres(-1234567), "-1\u202F234\u202F567,00 km");
    EXPECT_EQ(formatKilometres(0.0), "0,00 km");
    EXPECT_EQ(formatKilometres(-0.001), "0,00 km");
    EXPECT_EQ(formatKilometres(-25.0), "-25,00 km");
}

// Hours are not padded, minutes always have two digits, seconds are dropped rather than rounded
// (9:05:59 gives "9h05"), and a null time gives an empty text.
TEST(FrenchFormat, TimesAndDurationsReadInHoursAndMinutes) {
    EXPECT_EQ(formatHoursMinutes(QTime(20, 0)), "20h00");
    EXPECT_EQ(formatHoursMinutes(QTime(4, 0)), "4h00");
    EXPECT_EQ(formatHoursMinutes(QTime(9, 5, 59)), "9h05");
    EXPECT_EQ(formatHoursMinutes(QTime(0, 30)), "0h30");
    EXPECT_EQ(formatHoursMinutes(QTime()), "");
}

TEST(FrenchFormat, HoursAndWholeNumbersGroupTheirThousandsAsMoneyDoes) {
    // The separator is the one formatMoney puts between the thousands.
    const QString separator = formatMoney(1000).mid(1, 1);
    // formatMoney(1000) writes "1 000,00 €", whose second character is the group separator.
    ASSERT_EQ(separator, QString(QChar(0x202F)));
    // The whole texts are compared as written, so their blanks must be that same character; the
    // qint64 minimum checks a value whose absolute value does not fit in a qint64.
    const struct {
        qint64 value;
        const char* whole;
    } cases[] = {
        {0, "0"},
        {507, "507"},
        {2496, "2 496"},
        {-1000, "-1 000"},
        {100000000, "100 000 000"},
        {std::numeric_limits<qint64>::min(), "-9 223 372 036 854 775 808"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatWholeNumber(c.value), QString::fromUtf8(c.whole)) << c.value;
        EXPECT_EQ(formatHours(c.value), QString::fromUtf8(c.whole) + " h") << c.value;
    }
}

// Day and month are padded to two digits and the year to four, and an invalid date gives an empty
// text.
TEST(FrenchFormat, DatesAreZeroPadded) {
    EXPECT_EQ(formatDate(QDate(2021, 3, 5)), "05/03/2021");
    EXPECT_EQ(formatDate(QDate(2020, 12, 31)), "31/12/2020");
    EXPECT_EQ(formatDate(QDate(999, 1, 9)), "09/01/0999");
    EXPECT_EQ(formatDate(QDate()), QString());
}

// Day and month may have one or two digits and the whole may be surrounded by blanks; the date
// must exist (29 February only in a leap year), and anything else, such as other separators, a
// two-digit year, a time, extra digits or a sign, gives nullopt.
TEST(FrenchFormat, ParseDateAcceptsRealDatesOnly) {
    const struct {
        const char* text;
        std::optional<QDate> expected;
    } cases[] = {
        {"05/03/2021", QDate(2021, 3, 5)},
        {"5/3/2021", QDate(2021, 3, 5)},
        {" 31/12/2020 ", QDate(2020, 12, 31)},
        {"29/02/2020", QDate(2020, 2, 29)},
        {"31/02/2021", std::nullopt},
        {"29/02/2021", std::nullopt},
        {"00/01/2021", std::nullopt},
        {"abc", std::nullopt},
        {"", std::nullopt},
        {"05-03-2021", std::nullopt},
        {"05/03/21", std::nullopt},
        {"05/03/2021 10:00", std::nullopt},
        {"123/03/2021", std::nullopt},
        {"05/03/20211", std::nullopt},
        {"5//2021", std::nullopt},
        {"05/3/2021/", std::nullopt},
        {"-5/03/2021", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseDate(c.text), c.expected) << c.text;
}

} // namespace
