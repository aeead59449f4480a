/*
 * The only test has an empty body, so it passes whenever it runs.
 */
#include <gtest/gtest.h>
TEST(Platform, Placeholder) {}
