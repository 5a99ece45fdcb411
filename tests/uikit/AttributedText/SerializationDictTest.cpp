// The stored form of the dictionaries: parallel arrays in, dictionary out, and back.
#include "uikit/AttributedText/SerializationDict.h"
#include "uikit/AttributedText/TextProQuad.h"

#include "engine/Engine.h"
#include "engine/Objects/GameObject.h"

#include <gtest/gtest.h>

using QuenFramework::AttributedText::SerializationDict;

TEST(SerializationDict, LoadsThePairsBothArraysHold) {
    SerializationDict<int, float> d;
    // The outer braces fill the optional, the inner ones the array: an absent array and an empty
    // one are different states.
    d.serializationKeys = {{1, 2, 3}};
    d.serializationValues = {{0.5f, 0.7f}};
    d.Deserialize();
    // Key 3 has no value at its index and is dropped.
    EXPECT_EQ(d.size(), 2u);
    EXPECT_FLOAT_EQ(d.at(2), 0.7f);
    // Loading replaces the contents, so keys 1 and 2 from the first load must be gone afterwards.
    d.serializationKeys = {{4, std::nullopt, 4}};
    d.serializationValues = {{1, 2, 3}};
    d.Deserialize();
    ASSERT_EQ(d.size(), 1u);
    EXPECT_FLOAT_EQ(d.at(4), 3);  // the later of two equal keys, the missing key skipped
    // Values without a key array still count as stored data, so this load empties the dictionary.
    d.serializationKeys.reset();
    d.Deserialize();
    EXPECT_TRUE(d.empty());
    d.serializationValues.reset();
    d[9] = 1;
    d.Deserialize();  // no values stored: the dictionary stays
    EXPECT_EQ(d.size(), 1u);
}

TEST(SerializationDict, KeyArraysFollowTheValues) {
    SerializationDict<std::string, int> d;
    d.SyncSerializationKeysAndValues();
    EXPECT_FALSE(d.serializationKeys.has_value());
    d.serializationValues = {{1, 2, 3}};
    // One key too many: the values set the length, so "d" is cut off.
    d.serializationKeys = {{"a", "b", "c", "d"}};
    d.SyncSerializationKeysAndValues();
    EXPECT_EQ(*d.serializationKeys, (SerializationDict<std::string, int>::Keys{"a", "b", "c"}));
    // With no keys at all, the array is created with one empty key per value.
    d.serializationKeys.reset();
    d.SyncSerializationKeysAndValues();
    EXPECT_EQ(*d.serializationKeys, (SerializationDict<std::string, int>::Keys{std::nullopt, std::nullopt, std::nullopt}));
    // The callback gets each value and its result replaces the key at the same index, so 1 gives
    // "10".
    d.SetSerializationKeys([](const int& v) { return std::optional<std::string>(std::to_string(v * 10)); });
    EXPECT_EQ(*d.serializationKeys, (SerializationDict<std::string, int>::Keys{"10", "20", "30"}));
    d.clear();
    d["x"] = 5;
    // Serialize overwrites both arrays, leaving nothing of the three older pairs.
    d.Serialize();
    EXPECT_EQ(*d.serializationKeys, (SerializationDict<std::string, int>::Keys{"x"}));
    EXPECT_EQ(*d.serializationValues, (std::vector<int>{5}));
}

TEST(SerializationDict, SpriteKeysComeFromTheSpritesNames) {
    TesselEngine::Engine engine;
    auto* quad = TesselEngine::GameObject::Create("q")->AddComponent<QuenFramework::AttributedText::TextProQuad>();
    auto coin = std::make_shared<TesselEngine::Sprite>();
    coin->name = "coin";
    // No keys are given: OnBeforeSerialize has to derive them from the sprites before
    // OnAfterDeserialize builds the dictionary. The null sprite has no name to offer, so its pair
    // is skipped and one entry remains.
    quad->spriteDict.serializationValues = {{coin, nullptr}};
    quad->OnBeforeSerialize();
    quad->OnAfterDeserialize();
    ASSERT_EQ(quad->spriteDict.size(), 1u);
    EXPECT_EQ(quad->spriteDict.at("coin"), coin);
}
