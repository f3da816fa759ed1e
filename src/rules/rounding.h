#pragma once

// The roundings of the rules. A double is first read as the decimal it shows with 15 significant digits
// (every decimal typed with up to 15 digits comes back unchanged that way), and that decimal is rounded
// exactly: 2.675 and 1.005 are halves, as the person who typed them means, although neither is exact in
// binary. The result is the double nearest to the rounded decimal; a zero result is +0, never -0.
// Values with no digit beyond the place at that precision (from 10^15 units up), NaN and infinities
// come back as they are.

// Rounds to `decimals` decimal places (0 to 15), halves away from zero: 2.5 -> 3, -2.5 -> -3.
double roundHalfAwayFromZero(double value, int decimals = 0);
// Rounds an amount to the cent, halves away from zero: 2.675 -> 2.68, -1.005 -> -1.01.
double roundToCents(double value);

// Rounds to `decimals` decimal places (0 to 15), halves to the even neighbour: 2.5 -> 2, 3.5 -> 4.
double roundHalfToEven(double value, int decimals = 0);
// Rounds to the cent, halves to the even cent: 0.125 -> 0.12, 0.135 -> 0.14.
double roundToCentsHalfToEven(double value);

// Floor and ceiling of a figure that may be mathematically whole: a value within 1e-9 of an integer is
// taken as that integer first, so that 62.99999999999999 floors to 63 and 3.0000000000000004 ceils to 3.
double floorExact(double value);
double ceilExact(double value);
