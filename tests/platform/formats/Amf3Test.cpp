/*
 * Checks the AMF3 reader and writer against hand-written bytes, against each other and against
 * malformed input. GOLDEN and goldenValue() describe one object twice, as bytes and as a value, so
 * each direction can be checked without leaning on the other. readBytes() passes a byte vector to
 * read(), whose result is either true with a value or false with an error text. The limits on
 * depth, expansion and string size are probed with generated nests of arrays on both sides of each
 * bound. The tests share no state except the class alias registry, which the last one fills.
 */
#include "platform/formats/Amf3ClassAliases.hpp"
#include "platform/formats/Amf3Reader.hpp"
#include "platform/formats/Amf3Writer.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

using namespace platform::amf;

namespace {

using Bytes = std::vector<std::uint8_t>;

ReadResult readBytes(const Bytes& bytes)
{
    // read() also takes a string_view, as the last test shows; the explicit span picks the byte
    // overload.
    return read(std::span<const std::uint8_t>(bytes));
}

// Written byte by byte from the format, not from the writer. The comments give
// the string table index of each inline string (sN), the traits index (tN) and
// the object table index (oN).
const Bytes GOLDEN = {
    0x0A, 0x81, 0x33,             // object o0, inline traits t0: 11 sealed, not dynamic
    0x07, 'L', 'v', 'l',          // class "Lvl" s0
    0x09, 'n', 'a', 'm', 'e',     // s1
    0x03, 'n',                    // s2
    0x07, 'n', 'e', 'g',          // s3
    0x09, 'h', 'a', 'l', 'f',     // s4
    0x05, 'o', 'n',               // s5
    0x07, 'o', 'f', 'f',          // s6
    0x09, 'g', 'o', 'n', 'e',     // s7
    0x09, 'w', 'h', 'a', 't',     // s8
    0x09, 'r', 'o', 'w', 's',     // s9
    0x09, 'p', 'e', 't', 's',     // s10
    0x09, 'm', 'i', 's', 'c',     // s11
    0x06, 0x05, '0', '1',         // name = "01" s12
    0x04, 0x82, 0x2C,             // n = 300, two-byte U29
    0x04, 0xFF, 0xFF, 0xFF, 0xFF, // neg = -1, 29-bit two's complement
    0x05, 0x3F, 0xE0, 0, 0, 0, 0, 0, 0, // half = 0.5
    0x03,                         // on = true
    0x02,                         // off = false
    0x01,                         // gone = null
    0x00,                         // what = undefined
    0x09, 0x07,                   // rows: array o1, 3 dense
    0x03, 'k', 0x04, 0x07,        //   associative k (s13) = 7
    0x01,                         //   end of the associative part
    0x06, 0x18,                   //   "01" by reference to s12
    0x06, 0x01,                   //   "", never in the table
    0x06, 0x03, 'x',              //   "x" s14
    0x09, 0x05, 0x01,             // pets: array o2, 2 dense, no associative part
    0x0A, 0x23,                   //   object o3, inline traits t1: 2 sealed
    0x07, 'P', 'e', 't',          //   class "Pet" s15
    0x09, 't', 'y', 'p', 'e',     //   s16
    0x03, 'i',                    //   s17
    0x06, 0x07, 'c', 'o', 'w',    //   type = "cow" s18
    0x04, 0x02,                   //   i = 2
    0x0A, 0x05,                   //   object o4 with traits t1 by reference
    0x06, 0x1C,                   //   type = "x" by reference to s14
    0x04, 0xC0, 0x80, 0x80, 0x00, //   i = -2^28, the smallest integer
    0x0A, 0x0B, 0x01,             // misc: object o5, anonymous, dynamic, 0 sealed
    0x07, 'b', 'i', 'g',          //   s19
    0x05, 0x41, 0xB0, 0, 0, 0, 0, 0, 0, // big = 2^28 as a double
    0x07, 'm', 'a', 'x',          //   s20
    0x04, 0xBF, 0xFF, 0xFF, 0xFF, //   max = 2^28 - 1, four-byte U29
    0x01,                         //   end of the dynamic members
};

// The order of the two set() calls matters: sealed names are written in this order, and GOLDEN
// lists type before i in traits t1. Swapping them would change the encoded bytes.
Object pet(const char* type, std::int32_t i)
{
    Object object("Pet");
    object.sealed.set("type", type);
    object.sealed.set("i", i);
    return object;
}

// Builds the same object as GOLDEN, member by member and in the same order, because the written
// bytes are compared too. Strings repeat where GOLDEN has references: "01" is both the name and
// the first row, "x" both the last row and a pet's type.
Value goldenValue()
{
    Array rows;
    rows.dense = {"01", "", "x"};
    rows.associative.set("k", 7);
    Array pets;
    pets.dense = {pet("cow", 2), pet("x", -(1 << 28))};
    Object misc;
    misc.dynamic = true;
    // 2^28 is one more than the largest 29-bit signed integer, so it takes the double marker,
    // while 2^28 - 1 on the next line still fits a four-byte U29.
    misc.dynamicMembers.set("big", 268435456.0);
    misc.dynamicMembers.set("max", (1 << 28) - 1);

    Object root("Lvl");
    root.sealed.set("name", "01");
    root.sealed.set("n", 300);
    root.sealed.set("neg", -1);
    root.sealed.set("half", 0.5);
    root.sealed.set("on", true);
    root.sealed.set("off", false);
    // Null and undefined have different markers, 0x01 and 0x00. Having both here catches a reader
    // or writer that merges them.
    root.sealed.set("gone", nullptr);
    root.sealed.set("what", Value());
    root.sealed.set("rows", std::move(rows));
    root.sealed.set("pets", std::move(pets));
    root.sealed.set("misc", std::move(misc));
    return root;
}

} // namespace

TEST(Amf3, GoldenBytesDecodeToTheValueAndTheValueEncodesToThem)
{
    ReadResult result = readBytes(GOLDEN);
    ASSERT_TRUE(result) << result.error;
    EXPECT_EQ(*result.value, goldenValue());
    // Byte equality also pins the writer's choices where the format allows several encodings:
    // references for repeated strings and traits, and the integer marker for numbers that fit.
    EXPECT_EQ(write(goldenValue()), GOLDEN);

    // Spot checks through the accessors callers use.
    const Object* root = result.value->asObject();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->className, "Lvl");
    EXPECT_FALSE(root->dynamic);
    // Index 10 is the eleventh and last sealed member, so this also shows that the order of the
    // traits survives decoding.
    EXPECT_EQ(root->sealed[10].name, "misc");
    EXPECT_EQ(root->find("neg")->asInt(), -1);
    EXPECT_EQ(root->find("half")->asNumber(), 0.5);
    EXPECT_EQ(*root->find("name")->asString(), "01");
    const Array* pets = root->find("pets")->asArray();
    ASSERT_NE(pets, nullptr);
    EXPECT_EQ(*pets->dense[1].asObject()->find("type")->asString(), "x");
    // The type is checked because asNumber() answers for integers as well and would not tell the
    // two apart.
    EXPECT_EQ(root->find("misc")->asObject()->find("big")->type(), Value::Type::Double);
    // An absent name gives a null pointer, unlike the member "what", which exists and holds
    // undefined.
    EXPECT_EQ(root->find("nothing"), nullptr);
}

// Arrays and objects take their numbers from one table, and a number is given when the value
// begins, before its contents are read. So the outer array is o0 although it ends last. A
// reference is the index shifted left by one with the low bit clear: 0x02 means o1 and 0x04 means
// o2.
TEST(Amf3, ObjectTableIsSharedByArraysAndObjectsAndNumberedBeforeTheContents)
{
    const Bytes bytes = {
        0x09, 0x09, 0x01,                   // array o0, 4 dense
        0x09, 0x03, 0x01, 0x04, 0x01,       //   [1] o1
        0x0A, 0x0B, 0x01, 0x03, 'a', 0x04, 0x02, 0x01, // {a: 2} o2
        0x09, 0x02,                         //   o1 again, by reference
        0x0A, 0x04,                         //   o2 again, by reference
    };
    ReadResult result = readBytes(bytes);
    ASSERT_TRUE(result) << result.error;
    const Array& outer = *result.value->asArray();
    ASSERT_EQ(outer.dense.size(), 4u);
    // Without this check two null pointers would pass the comparison on the next line.
    ASSERT_NE(outer.dense[2].asArray(), nullptr);
    EXPECT_EQ(outer.dense[2].asArray(), outer.dense[0].asArray()); // one shared node
    EXPECT_EQ(outer.dense[3].asObject(), outer.dense[1].asObject());
    EXPECT_EQ(outer.dense[3].asObject()->find("a")->asInt(), 2);
}

// The rows sit on the edges where a U29 grows: 127 to 128, 16383 to 16384 and 2097151 to 2097152.
// The first three bytes carry seven bits each and a fourth carries eight, which is why 2^21
// becomes 80 C0 80 00. Negative integers are stored modulo 2^29, so -7 ends in F9. Whole doubles
// in range take the integer marker as well.
TEST(Amf3, WriterPicksTheIntegerMarkerOnlyForWholeNumbersInRange)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        Value value;
        Bytes bytes;
    } cases[] = {
        {0, {0x04, 0x00}},
        {127, {0x04, 0x7F}},
        {128, {0x04, 0x81, 0x00}},
        {16383, {0x04, 0xFF, 0x7F}},
        {16384, {0x04, 0x81, 0x80, 0x00}},
        {2097151, {0x04, 0xFF, 0xFF, 0x7F}},
        {2097152, {0x04, 0x80, 0xC0, 0x80, 0x00}},
        {-268435456, {0x04, 0xC0, 0x80, 0x80, 0x00}},
        {3.0, {0x04, 0x03}},
        {-7.0, {0x04, 0xFF, 0xFF, 0xFF, 0xF9}},
        {268435455.0, {0x04, 0xBF, 0xFF, 0xFF, 0xFF}},
        {268435456, {0x05, 0x41, 0xB0, 0, 0, 0, 0, 0, 0}},
        {-268435457.0, {0x05, 0xC1, 0xB0, 0, 0, 0x01, 0, 0, 0}},
        {0.5, {0x05, 0x3F, 0xE0, 0, 0, 0, 0, 0, 0}},
        {-0.0, {0x05, 0x80, 0, 0, 0, 0, 0, 0, 0}},
        {nan, {0x05, 0x7F, 0xF8, 0, 0, 0, 0, 0, 0}},
        {-inf, {0x05, 0xFF, 0xF0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        // This comparison is what guards the sign of -0.0: the numeric check below cannot, since
        // 0.0 == -0.0 holds.
        EXPECT_EQ(write(c.value), c.bytes) << *c.value.asNumber();
        ReadResult back = readBytes(c.bytes);
        ASSERT_TRUE(back) << back.error;
        // Compared as numbers, not as values, because 3.0 is written as an integer and so need not
        // come back as a double.
        double expected = *c.value.asNumber();
        double got = *back.value->asNumber();
        // NaN is unequal to itself, so it needs its own branch.
        EXPECT_TRUE(got == expected || (std::isnan(got) && std::isnan(expected))) << expected;
    }
}

// Converting a double outside the int32 range, or NaN, to an integer is undefined behaviour in
// C++, so the range has to be tested before the cast. The rows hold both limits, 2147483648.0 as
// the first value past the upper one, a fraction, and a string and a boolean, which are not
// converted.
TEST(Amf3, AsIntAcceptsOnlyExactValuesAndNeverCastsNaNOrHugeDoubles)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        Value value;
        std::optional<std::int32_t> expected;
    } cases[] = {
        {5, 5},
        {5.0, 5},
        {-2147483648.0, std::numeric_limits<std::int32_t>::min()},
        {2147483647.0, std::numeric_limits<std::int32_t>::max()},
        {2147483648.0, std::nullopt},
        {1e300, std::nullopt},
        {-1e300, std::nullopt},
        {std::numeric_limits<double>::infinity(), std::nullopt},
        {nan, std::nullopt},
        {3.5, std::nullopt},
        {"3", std::nullopt},
        {true, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.asInt(), c.expected);
    }
}

// Five objects share the class name "Pet" but differ in their traits: the usual order, the
// reversed order, the usual one again, one that is dynamic, and one with no sealed members. A
// writer that matched traits by class name alone would attach values to the wrong names or drop
// members, and the round trip would then not give an equal value.
TEST(Amf3, TraitsAreSharedOnlyWhenClassNamesAndSealedNamesAgree)
{
    Object sameClassOtherMembers("Pet");
    sameClassOtherMembers.sealed.set("i", 1);
    sameClassOtherMembers.sealed.set("type", "deer");
    Object dynamicPet = pet("fish", 3);
    // The dynamic flag is part of the traits, so this object cannot reuse those of a plain pet
    // although the class and sealed names agree.
    dynamicPet.dynamic = true;
    dynamicPet.dynamicMembers.set("note", "wet");
    Array list;
    list.dense = {pet("cow", 1), sameClassOtherMembers, pet("cow", 2), dynamicPet, Object("Pet")};
    const Value value = list;
    ReadResult back = readBytes(write(value));
    ASSERT_TRUE(back) << back.error;
    EXPECT_EQ(*back.value, value);
}

// An empty name is the mark that ends both the dynamic members and the associative part of an
// array, so writing one as a key would cut the list short. Members in dynamicMembers of an object
// whose dynamic flag is off have no place in the encoding at all. All three throw instead of
// losing data.
TEST(Amf3, WriterRefusesValuesTheFormatCannotHold)
{
    Object notDynamic("Pet");
    notDynamic.dynamicMembers.set("x", 1);
    Object emptyName;
    emptyName.dynamic = true;
    emptyName.dynamicMembers.set("", 1);
    Array emptyKey;
    emptyKey.associative.set("", 1);
    EXPECT_THROW((void)write(notDynamic), std::logic_error);
    EXPECT_THROW((void)write(emptyName), std::logic_error);
    EXPECT_THROW((void)write(emptyKey), std::logic_error);
}

// Cuts GOLDEN at each length from 0 to one byte short, so the data ends once inside or before
// every element. The error must give a byte position each time.
TEST(Amf3, EveryTruncationOfAValidFileIsRefused)
{
    for (std::size_t length = 0; length < GOLDEN.size(); ++length) {
        Bytes prefix(GOLDEN.begin(), GOLDEN.begin() + static_cast<std::ptrdiff_t>(length));
        ReadResult result = readBytes(prefix);
        EXPECT_FALSE(result) << "prefix of " << length << " bytes";
        EXPECT_NE(result.error.find("AMF3 byte "), std::string::npos) << result.error;
    }
    Bytes longer = GOLDEN;
    // 0x01 alone would be a valid null, yet it is refused here because one buffer holds exactly
    // one value.
    longer.push_back(0x01);
    EXPECT_NE(readBytes(longer).error.find("extra bytes after the value: 1"), std::string::npos);
}

namespace {

// Builds `depth` arrays, one inside the other, with a null in the innermost. The null adds no
// level: MAX_DEPTH arrays are still accepted.
Bytes nestedArrays(int depth)
{
    Bytes bytes;
    for (int i = 0; i < depth; ++i) {
        // 0x03 is a count of one shifted left with the inline bit set; 0x01 is the empty key that
        // closes the associative part.
        bytes.insert(bytes.end(), {0x09, 0x03, 0x01}); // one dense value, no associative part
    }
    bytes.push_back(0x01);
    return bytes;
}

// Root o0 = [chain of `held` arrays (o1..), chain of `outer` arrays whose
// innermost holds a reference to o1].
Bytes referenceBelow(int held, int outer)
{
    // The root has two dense values, (2 << 1) | 1 = 0x05: the held chain and the outer chain.
    Bytes bytes = {0x09, 0x05, 0x01};
    Bytes chain = nestedArrays(held);
    bytes.insert(bytes.end(), chain.begin(), chain.end());
    for (int i = 0; i < outer; ++i) {
        bytes.insert(bytes.end(), {0x09, 0x03, 0x01});
    }
    // 0x02 refers to o1, the top of the held chain, because the root took o0. That needs `held` to
    // be at least 1; with 0, o1 would be the first outer array and the reference would form a
    // cycle.
    bytes.insert(bytes.end(), {0x09, 0x02});
    return bytes;
}

// Each array holds its predecessor twice, so the tree doubles at every step.
Bytes doublingArrays(int steps)
{
    // The root's count must fit a one-byte U29, so (steps + 1) * 2 + 1 has to stay below 128,
    // which allows up to 62 steps. For 30 steps the byte is 0x3F.
    Bytes bytes = {0x09, static_cast<std::uint8_t>(((steps + 1) << 1) | 1), 0x01};
    // o1, the start of the doubling, is an array holding true twice.
    bytes.insert(bytes.end(), {0x09, 0x05, 0x01, 0x03, 0x03});
    for (int k = 1; k <= steps; ++k) {
        // Step k refers to array ok and itself becomes o(k + 1), so each step points at the one
        // before.
        auto ref = static_cast<std::uint8_t>(k << 1);
        bytes.insert(bytes.end(), {0x09, 0x05, 0x01, 0x09, ref, 0x09, ref});
    }
    return bytes;
}

} // namespace

TEST(Amf3, DepthIsBoundedAlsoThroughReferences)
{
    EXPECT_TRUE(readBytes(nestedArrays(MAX_DEPTH)));
    EXPECT_NE(readBytes(nestedArrays(MAX_DEPTH + 1)).error.find("nest deeper than 64"),
              std::string::npos);
    // 1 (root) + outer + held levels
    EXPECT_TRUE(readBytes(referenceBelow(40, MAX_DEPTH - 41)));
    // Read inline, no chain here is deeper than 41 levels. The 65th level appears only when the
    // depth of the referenced array is added at the place of the reference: 1 + 24 + 40.
    ReadResult tooDeep = readBytes(referenceBelow(40, MAX_DEPTH - 40));
    EXPECT_NE(tooDeep.error.find("nest deeper than 64"), std::string::npos) << tooDeep.error;
}

// Small inputs can stand for huge trees, so the reader has to count what references expand to, not
// just the bytes it reads.
TEST(Amf3, SharedReferencesCannotExpandWithoutBound)
{
    ReadResult fits = readBytes(doublingArrays(10));
    ASSERT_TRUE(fits) << fits.error;
    // Equal pointers show that accepted references are still shared nodes and are not expanded
    // into copies.
    EXPECT_EQ(fits.value->asArray()->dense[10].asArray()->dense[0].asArray(),
              fits.value->asArray()->dense[9].asArray());
    // 30 steps take 218 bytes but stand for 2^31 booleans in the last array alone.
    ReadResult blowUp = readBytes(doublingArrays(30));
    EXPECT_NE(blowUp.error.find("expands to more than"), std::string::npos) << blowUp.error;

    // A long string referred to again and again.
    Bytes strings = {0x09, 0x90, 0x03, 0x01, 0x06, 0x82, 0x80, 0x01}; // 1025 dense values
    strings.resize(strings.size() + 16384, 'a');                       // s0 of 16 KiB
    // With the inline string this makes 1025 uses of 16 KiB, which is 16 KiB over the limit of 16
    // MiB.
    for (int i = 0; i < 1024; ++i) {
        strings.insert(strings.end(), {0x06, 0x00}); // s0 again
    }
    ReadResult longStrings = readBytes(strings);
    EXPECT_NE(longStrings.error.find("the strings exceed"), std::string::npos) << longStrings.error;

    // The same string inside an array referred to again and again.
    Bytes arrays = {0x09, 0x90, 0x03, 0x01, 0x09, 0x03, 0x01, 0x06, 0x82, 0x80, 0x01};
    arrays.resize(arrays.size() + 16384, 'a');
    // The string is now reached only through its array, so each reference must be charged for the
    // strings inside what it points at.
    for (int i = 0; i < 1024; ++i) {
        arrays.insert(arrays.end(), {0x09, 0x02}); // o1 again
    }
    ReadResult sharedStrings = readBytes(arrays);
    EXPECT_NE(sharedStrings.error.find("the strings exceed"), std::string::npos) << sharedStrings.error;
    // Drops the last two-byte reference. The count has to follow: its U29 goes from 90 03 (1025
    // values) to 90 01 (1024 values), and 1024 * 16 KiB is still accepted.
    arrays.resize(arrays.size() - 2);
    arrays[2] = 0x01; // 1024 values: exactly 16 MiB of strings
    EXPECT_TRUE(readBytes(arrays));
}

// Each row gives the smallest input that reaches one refusal, and a part of the message it must
// produce. Huge counts and lengths have to be compared with the bytes that remain before anything
// is reserved for them. In the rows with repeated names, 0x00 in a name's place is a reference to
// "a", the first string in the table.
TEST(Amf3, MalformedInputsAreRefusedWithAClearError)
{
    const struct {
        const char* what;
        Bytes bytes;
        const char* error;
    } cases[] = {
        {"empty buffer", {}, "byte 0: the data ends"},
        {"truncated U29", {0x04, 0xFF, 0xFF, 0xFF}, "byte 4: the data ends"},
        {"truncated double", {0x05, 0x3F, 0xF0}, "ends inside a double"},
        {"string longer than the data", {0x06, 0x0B, 'a'}, "a string of 5 bytes, but only 1"},
        {"huge string length", {0x06, 0xFF, 0xFF, 0xFF, 0xFF}, "a string of 268435455 bytes"},
        {"string reference, empty table", {0x06, 0x00}, "string reference 0, but only 0"},
        {"empty string is not in the table", {0x09, 0x05, 0x01, 0x06, 0x01, 0x06, 0x00},
         "string reference 0, but only 0"},
        {"huge dense count", {0x09, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}, "268435455 dense values, but only 0"},
        {"huge sealed count", {0x0A, 0xFF, 0xFF, 0xFF, 0xF3, 0x01}, "33554431 sealed members"},
        {"object reference out of range", {0x0A, 0x00}, "object reference 0, but only 0"},
        {"array reference out of range", {0x09, 0x03, 0x01, 0x09, 0x02}, "object reference 1, but only 1"},
        {"traits reference out of range", {0x0A, 0x01}, "traits reference 0, but only 0"},
        {"array holding itself", {0x09, 0x03, 0x01, 0x09, 0x00}, "(a cycle)"},
        {"object holding itself", {0x0A, 0x13, 0x01, 0x03, 'a', 0x0A, 0x00}, "(a cycle)"},
        {"externalizable traits", {0x0A, 0x07, 0x07, 'E', 'x', 't'}, "externalizable objects"},
        {"XML document", {0x07, 0x01}, "XML documents are not supported"},
        {"date", {0x08, 0x01, 0, 0, 0, 0, 0, 0, 0, 0}, "dates are not supported"},
        {"XML", {0x0B, 0x01}, "XML is not supported"},
        {"byte array", {0x0C, 0x01}, "byte arrays are not supported"},
        {"int vector", {0x0D, 0x01, 0x00}, "vectors are not supported (marker 0x0D)"},
        {"object vector", {0x10, 0x01, 0x00, 0x01}, "vectors are not supported (marker 0x10)"},
        {"dictionary", {0x11, 0x01, 0x00}, "dictionaries are not supported"},
        {"unknown marker", {0x12}, "unknown value marker 0x12"},
        {"unknown marker inside", {0x09, 0x03, 0x01, 0xFF}, "byte 3: unknown value marker 0xFF"},
        {"repeated sealed name", {0x0A, 0x23, 0x01, 0x03, 'a', 0x00, 0x04, 0x01, 0x04, 0x02},
         "sealed member \"a\" appears twice"},
        {"dynamic name repeating a sealed one",
         {0x0A, 0x1B, 0x01, 0x03, 'a', 0x04, 0x01, 0x00, 0x04, 0x02, 0x01}, "member \"a\" appears twice"},
        {"repeated associative key", {0x09, 0x01, 0x03, 'a', 0x04, 0x01, 0x00, 0x04, 0x02, 0x01},
         "associative key \"a\" appears twice"},
        {"trailing byte", {0x01, 0x01}, "byte 1: extra bytes after the value: 1"},
    };
    for (const auto& c : cases) {
        ReadResult result = readBytes(c.bytes);
        EXPECT_FALSE(result) << c.what;
        // Only a fragment is searched for, so the rest of the wording may change without breaking
        // the row.
        EXPECT_NE(result.error.find(c.error), std::string::npos) << c.what << ": " << result.error;
    }
}

TEST(Amf3, ManyRepeatedNamesAreFoundPastTheSmallCase)
{
    // 20 dynamic members, the last repeating the first.
    Bytes bytes = {0x0A, 0x0B, 0x01};
    // Nineteen names, 'a' to 's', each with a null value.
    for (char c = 'a'; c < 'a' + 19; ++c) {
        bytes.insert(bytes.end(), {0x03, static_cast<std::uint8_t>(c), 0x01});
    }
    // String reference 0 is "a" again, followed by its null and the empty name that ends the
    // members.
    bytes.insert(bytes.end(), {0x00, 0x01, 0x01});
    EXPECT_NE(readBytes(bytes).error.find("member \"a\" appears twice"), std::string::npos);
    // Turns the repeated reference into the inline name "z": 0x00 becomes 0x03, a string of one
    // byte, and the letter goes in before the last two bytes. The 20 names are then distinct, so
    // the refusal above came from the repetition and not from the number of members.
    bytes[bytes.size() - 3] = 0x03;
    bytes.insert(bytes.end() - 2, 'z');
    EXPECT_TRUE(readBytes(bytes)) << readBytes(bytes).error;
}

// The alias registry is shared by the whole process, so the names used here must not be registered
// by another test.
TEST(Amf3, ClassAliasesAreRecordedAndReadingKeepsUnregisteredNames)
{
    EXPECT_FALSE(isRegisteredClassAlias("Amf3TestRecord"));
    registerClassAlias("Amf3TestRecord");
    // Registering the same name twice is allowed and changes nothing visible.
    registerClassAlias("Amf3TestRecord");
    EXPECT_TRUE(isRegisteredClassAlias("Amf3TestRecord"));
    EXPECT_FALSE(isRegisteredClassAlias("Amf3TestOther"));

    // 0x03 announces inline traits with no sealed members and 0x0D a class name of six bytes, 3 +
    // 6 = 9 in all. The name is not registered, yet it is kept instead of causing an error.
    ReadResult unknown = read(std::string_view("\x0A\x03\x0D" "Nobody", 9));
    ASSERT_TRUE(unknown) << unknown.error;
    EXPECT_EQ(unknown.value->asObject()->className, "Nobody");
}
