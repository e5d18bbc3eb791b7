#pragma once

// The test framework's comparison and printing templates for the types most tests compare,
// compiled once in the support library instead of in every test unit: the tests' precompiled
// header takes this in, and AssertionTemplates.cpp expands the list with an empty keyword.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {
class ControlButton;
class Dictionary;
class Label;
class Layer;
class NineSliceSprite;
class Node;
class Scene;
class Sprite;
class Texture2D;
} // namespace engine

namespace testsupport::assertion_templates {

using CString = const char*;
using Strings = std::vector<std::string>;
using Ints = std::vector<int>;

} // namespace testsupport::assertion_templates

// How a value of type T is printed in a failure message.
#define GAME_TEST_PRINTED(KEYWORD, T) \
    KEYWORD template std::string testing::PrintToString(const T&);

// EXPECT_EQ and EXPECT_NE of a T1 against a T2.
#define GAME_TEST_EQUATED(KEYWORD, T1, T2) \
    KEYWORD template testing::AssertionResult testing::internal::CmpHelperEQ( \
        const char*, const char*, const T1&, const T2&); \
    KEYWORD template testing::AssertionResult testing::internal::CmpHelperNE( \
        const char*, const char*, const T1&, const T2&); \
    KEYWORD template testing::AssertionResult testing::internal::CmpHelperOpFailure( \
        const char*, const char*, const T1&, const T2&, const char*);

// A pointer to a C printed, and compared with another and with nullptr either way round.
#define GAME_TEST_POINTED(KEYWORD, C) \
    GAME_TEST_PRINTED(KEYWORD, std::add_pointer_t<C>) \
    GAME_TEST_EQUATED(KEYWORD, std::add_pointer_t<C>, std::add_pointer_t<C>) \
    GAME_TEST_EQUATED(KEYWORD, std::nullptr_t, std::add_pointer_t<C>) \
    GAME_TEST_EQUATED(KEYWORD, std::add_pointer_t<C>, std::nullptr_t)

// EXPECT_EQ, EXPECT_NE and the orderings of a T1 against a T2.
#define GAME_TEST_ORDERED(KEYWORD, T1, T2) \
    GAME_TEST_EQUATED(KEYWORD, T1, T2) \
    KEYWORD template testing::AssertionResult testing::internal::CmpHelperLT( \
        const char*, const char*, const T1&, const T2&); \
    KEYWORD template testing::AssertionResult testing::internal::CmpHelperLE( \
        const char*, const char*, const T1&, const T2&); \
    KEYWORD template testing::AssertionResult testing::internal::CmpHelperGT( \
        const char*, const char*, const T1&, const T2&); \
    KEYWORD template testing::AssertionResult testing::internal::CmpHelperGE( \
        const char*, const char*, const T1&, const T2&);

// Every instantiation of the list, each preceded by KEYWORD: `extern` declares them (below), an
// empty KEYWORD defines them (AssertionTemplates.cpp).
#define GAME_TEST_ASSERTION_TEMPLATES(KEYWORD) \
    GAME_TEST_PRINTED(KEYWORD, bool) \
    GAME_TEST_PRINTED(KEYWORD, int) \
    GAME_TEST_PRINTED(KEYWORD, unsigned) \
    GAME_TEST_PRINTED(KEYWORD, long) \
    GAME_TEST_PRINTED(KEYWORD, unsigned long) \
    GAME_TEST_PRINTED(KEYWORD, long long) \
    GAME_TEST_PRINTED(KEYWORD, float) \
    GAME_TEST_PRINTED(KEYWORD, double) \
    GAME_TEST_PRINTED(KEYWORD, std::string) \
    GAME_TEST_PRINTED(KEYWORD, testsupport::assertion_templates::CString) \
    GAME_TEST_PRINTED(KEYWORD, std::nullptr_t) \
    GAME_TEST_ORDERED(KEYWORD, int, int) \
    GAME_TEST_ORDERED(KEYWORD, unsigned, unsigned) \
    GAME_TEST_ORDERED(KEYWORD, unsigned, unsigned long) \
    GAME_TEST_ORDERED(KEYWORD, unsigned long, unsigned) \
    GAME_TEST_ORDERED(KEYWORD, unsigned long, unsigned long) \
    GAME_TEST_ORDERED(KEYWORD, long, long) \
    GAME_TEST_ORDERED(KEYWORD, long long, long long) \
    GAME_TEST_ORDERED(KEYWORD, float, float) \
    GAME_TEST_ORDERED(KEYWORD, double, double) \
    GAME_TEST_EQUATED(KEYWORD, bool, bool) \
    GAME_TEST_EQUATED(KEYWORD, std::string, std::string) \
    GAME_TEST_EQUATED(KEYWORD, std::string, testsupport::assertion_templates::CString) \
    GAME_TEST_EQUATED(KEYWORD, testsupport::assertion_templates::CString, std::string) \
    GAME_TEST_POINTED(KEYWORD, engine::ControlButton) \
    GAME_TEST_POINTED(KEYWORD, engine::Dictionary) \
    GAME_TEST_POINTED(KEYWORD, engine::Label) \
    GAME_TEST_POINTED(KEYWORD, engine::Layer) \
    GAME_TEST_POINTED(KEYWORD, engine::NineSliceSprite) \
    GAME_TEST_POINTED(KEYWORD, engine::Node) \
    GAME_TEST_POINTED(KEYWORD, engine::Scene) \
    GAME_TEST_POINTED(KEYWORD, engine::Sprite) \
    GAME_TEST_POINTED(KEYWORD, engine::Texture2D) \
    GAME_TEST_EQUATED(KEYWORD, testsupport::assertion_templates::Strings, \
                      testsupport::assertion_templates::Strings) \
    GAME_TEST_EQUATED(KEYWORD, testsupport::assertion_templates::Ints, \
                      testsupport::assertion_templates::Ints) \
    KEYWORD template testing::AssertionResult testing::internal::CmpHelperFloatingPointEQ<float>( \
        const char*, const char*, float, float); \
    KEYWORD template testing::AssertionResult testing::internal::CmpHelperFloatingPointEQ<double>( \
        const char*, const char*, double, double);

GAME_TEST_ASSERTION_TEMPLATES(extern)
