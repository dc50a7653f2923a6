// Invariants of the key-code catalogue over its tables and over every model.
#include "app/data/CAppData.h"
#include "app/data/DeviceModels.h"
#include "app/data/KeyCatalog.h"
#include "app/data/KeyCatalogTables.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

namespace {

using namespace keycatalog;

// Builds a new catalogue for one model. DeviceType is set before InitKeyTables because the tables
// it fills depend on the model. Each call returns its own object, so no test sees another test's
// state.
std::unique_ptr<CAppData> CatalogFor(int deviceType)
{
    auto app = std::make_unique<CAppData>();
    app->DeviceType = deviceType;
    app->InitKeyTables();
    return app;
}

// Every DeviceType of the 20 families, and 0 for no keyboard.
std::vector<int> AllTypes()
{
    // Type 0 comes first so the no-keyboard catalogue is checked too. After it, each family adds
    // kVariantsPerFamily consecutive types starting at its FirstType.
    std::vector<int> types{0};
    for (const ModelFamily& family : kModelFamilies) {
        for (int v = 0; v < kVariantsPerFamily; ++v)
            types.push_back(family.FirstType + v);
    }
    return types;
}

// Per code: one default row, first, then overrides for disjoint models.
template <class Row>
void ExpectDefaultsThenDisjointOverrides(std::span<const Row> rows)
{
    // Maps each code seen so far to the OR of the model bits its overrides have claimed. The
    // default row records 0, so any later override bits fit after it.
    std::map<int, unsigned> seen;  // code -> models claimed so far
    for (const Row& row : rows) {
        SCOPED_TRACE(row.deviceCode);
        const auto it = seen.find(row.deviceCode);
        // A code's first row must be its default. Each later row must carry model bits, and none
        // of them may already be claimed. Example: a default, then kTullo, then kTullo | kPlenk
        // fails the overlap check on the shared kTullo bit.
        if (it == seen.end()) {
            EXPECT_EQ(row.models, kDefault) << "first row of a code must be its default";
            seen[row.deviceCode] = 0;
            continue;
        }
        EXPECT_NE(row.models, kDefault) << "a code has one default";
        EXPECT_EQ(it->second & row.models, 0u) << "overrides must not overlap";
        it->second |= row.models;
    }
}

TEST(KeyCatalogTables, FunctionRowsHaveOneDefaultAndDisjointOverrides)
{
    ExpectDefaultsThenDisjointOverrides(FunctionNames());
    ExpectDefaultsThenDisjointOverrides(FunctionNotes());
}

// Each device code and each key code may appear in only one pair, so the pairs form a one-to-one
// map. Device codes stay in 1..255 and key codes in 1..511, which leaves the 512 bit free;
// KeyCodeName reads that bit as a release.
TEST(KeyCatalogTables, DeviceCodePairsAreOneToOneAndInRange)
{
    std::set<int> devices;
    std::set<int> keys;
    for (const CodePairRow& row : DeviceCodePairs()) {
        EXPECT_TRUE(devices.insert(row.deviceCode).second) << row.deviceCode;
        EXPECT_TRUE(keys.insert(row.keyCode).second) << row.keyCode;
        EXPECT_GT(row.deviceCode, 0);
        EXPECT_LT(row.deviceCode, 256);
        EXPECT_GT(row.keyCode, 0);
        EXPECT_LT(row.keyCode, 512);
    }
}

// Types 14, 83 and 113 carry kDemoLight as well as their family bit, while 84 does not. Types
// outside the families (0, negatives, 9, 10, 15, 145, 1000) map to no bits at all.
TEST(KeyCatalogTables, ModelBitsFollowTheFamilyOrder)
{
    EXPECT_EQ(ModelsOf(1), kTullo);
    EXPECT_EQ(ModelsOf(14), kPlenk | kDemoLight);
    EXPECT_EQ(ModelsOf(83), kKemro | kDemoLight);
    EXPECT_EQ(ModelsOf(84), kKemro);
    EXPECT_EQ(ModelsOf(105), kFyro);
    EXPECT_EQ(ModelsOf(113), kDrusk | kDemoLight);
    EXPECT_EQ(ModelsOf(144), kNerva);
    for (int type : {0, -1, 9, 10, 15, 145, 1000})
        EXPECT_EQ(ModelsOf(type), 0u) << type;
}

// For each model, the key-to-device and device-to-key tables must invert each other in both
// directions. The count of paired keys must also equal the number of pair rows, so no pair is lost
// or duplicated.
TEST(KeyCatalog, CodeTablesAreInverseOnEveryModel)
{
    for (int type : AllTypes()) {
        SCOPED_TRACE(type);
        const auto app = CatalogFor(type);
        int paired = 0;
        for (int key = 1; key < kCodeTableSize; ++key) {
            const int device = app->KeyToDeviceCode[key];
            if (device == 0)
                continue;
            ++paired;
            EXPECT_EQ(app->DeviceToKeyCode[device], key);
        }
        EXPECT_EQ(paired, static_cast<int>(DeviceCodePairs().size()));
        for (int device = 1; device < kCodeTableSize; ++device) {
            const int key = app->DeviceToKeyCode[device];
            if (key != 0) {
                EXPECT_EQ(app->KeyToDeviceCode[key], device);
            }
        }
        // Slot 0 of the device table is skipped by the scans above and holds 1023 on each model.
        EXPECT_EQ(app->DeviceToKeyCode[0], 1023);
    }
}

TEST(KeyCatalog, EveryNamedCodeHasItsTextsInBothLanguages)
{
    // Function codes that some models leave without a name.
    const std::set<int> unnamedSomewhere{182, 183, 203};
    // Index 0 of KeyTips is checked against the zh-CN prefix and index 1 against the en-US prefix,
    // as the loop below pairs them.
    const std::wstring zhPrefix = L"功能注释：";
    const std::wstring enPrefix = L"Function Notes:";
    const auto reference = CatalogFor(0);
    for (int type : AllTypes()) {
        SCOPED_TRACE(type);
        const auto app = CatalogFor(type);
        for (const CodePairRow& row : DeviceCodePairs()) {
            // Each paired device code outside the three listed must have a real name on this
            // model.
            if (!unnamedSomewhere.count(row.deviceCode)) {
                EXPECT_NE(app->DeviceKeyName(row.deviceCode), kUnknownName) << row.deviceCode;
            }
        }
        for (int code = 0; code < 256; ++code) {
            SCOPED_TRACE(code);
            // A code inside the noted range must have a tip that starts with the language's prefix
            // and has text after it, in both languages. A code outside the range must have an
            // empty tip.
            const bool noted = code >= kFirstNotedCode && code <= kLastNotedCode;
            for (int lang = 0; lang < 2; ++lang) {
                const std::wstring& tip = app->KeyTips[lang][code];
                if (noted) {
                    const std::wstring& prefix = lang == 0 ? zhPrefix : enPrefix;
                    EXPECT_GT(tip.size(), prefix.size());
                    EXPECT_EQ(tip.compare(0, prefix.size(), prefix), 0);
                } else {
                    EXPECT_TRUE(tip.empty());
                }
            }
        }
        // Nine mode names and five program names must be filled in both languages.
        for (int mode = 0; mode < 9; ++mode) {
            EXPECT_FALSE(app->ModeNames[0][mode].empty());
            EXPECT_FALSE(app->ModeNames[1][mode].empty());
        }
        for (int page = 0; page < 5; ++page) {
            EXPECT_FALSE(app->ProgramNames[0][page].empty());
            EXPECT_FALSE(app->ProgramNames[1][page].empty());
        }
        // Below the function codes the names are the same on every model;
        // from them on only the function names that differ by model change.
        for (const auto& [code, name] : reference->KeyNames) {
            // Function names are keyed at 256 + device code (the next test reads them that way),
            // so 391 is the entry for device code 135. Every entry below it must equal the type 0
            // reference exactly.
            if (code < 391) {
                EXPECT_EQ(app->KeyNames.count(code), 1u);
                EXPECT_EQ(app->KeyNames.at(code), name);
            }
        }
        // Each name present must be non-empty and keyed in 1..465.
        for (const auto& [code, name] : app->KeyNames) {
            EXPECT_GT(code, 0);
            EXPECT_LE(code, 465);
            EXPECT_FALSE(name.empty());
        }
        // A freshly built catalogue reads as zh-CN.
        EXPECT_EQ(app->Language, "zh-CN");
    }
}

TEST(KeyCatalog, NoModelGroupGivesTheFirstNameOfEveryFunction)
{
    // Type 0 matches no model group, so it must get each function's default row. A null default
    // name leaves no KeyNames entry at all.
    const auto app = CatalogFor(0);
    for (const FunctionNameRow& row : FunctionNames()) {
        if (row.models != kDefault)
            continue;
        SCOPED_TRACE(row.deviceCode);
        if (row.name == nullptr) {
            EXPECT_EQ(app->KeyNames.count(256 + row.deviceCode), 0u);
        } else {
            EXPECT_EQ(app->KeyNames.at(256 + row.deviceCode), row.name);
        }
    }
}

TEST(KeyCatalog, RebuildingGivesTheSameCatalogue)
{
    // Rebuilding type 11 as type 1 must give the same names and English tips as building type 1
    // directly. So InitKeyTables has to drop the names and notes the earlier model set, not only
    // add new ones.
    auto app = CatalogFor(11);
    app->DeviceType = 1;
    app->InitKeyTables();
    const auto fresh = CatalogFor(1);
    EXPECT_EQ(app->KeyNames, fresh->KeyNames);
    for (int code = 0; code < 256; ++code)
        EXPECT_EQ(app->KeyTips[1][code], fresh->KeyTips[1][code]) << code;
}

}  // namespace
