/*
 * NumberTexts::of must give the same text as QString::number for zero, negatives and both int
 * limits, on a first and a repeated call. Two calls for a small value, 12, return text that shares
 * one buffer.
 */
#include "platform/recurring_texts.h"

#include <climits>
#include <gtest/gtest.h>

namespace {

TEST(NumberTexts, WriteIntegersAsQStringNumberDoesAndShareTheSmallOnes) {
    NumberTexts numbers;
    for (const int value : {0, 7, 999, 1000, 90001, 123456789, -1, -1000, INT_MAX, INT_MIN}) {
        EXPECT_EQ(numbers.of(value), QString::number(value)) << value;
        EXPECT_EQ(numbers.of(value), QString::number(value)) << value << ", again";
    }
    EXPECT_EQ(numbers.of(12).constData(), numbers.of(12).constData());
}

} // namespace
