// StepCode looks names up in an index; it must give exactly what a walk over
// every name of the catalogue gives, for every name a model has.
#include "app/data/CAppData.h"
#include "app/data/DeviceModels.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The walk the index replaces, kept as the reference.
int WalkStepCode(const CAppData& app, const std::wstring& text)
{
    if (text.find(L"ms>") != std::wstring::npos)
        return app.StepCode(text);
    for (const auto& [code, name] : app.KeyNames) {
        const int deviceCode = code >= 0 && code < kCodeTableSize ? app.KeyToDeviceCode[code] : 0;
        if (deviceCode == 0)
            continue;
        if (text == name || text == name + L" UP" || text == name + L" Down")
            return deviceCode;
    }
    return 0;
}

std::vector<std::wstring> StepTexts(const CAppData& app)
{
    std::vector<std::wstring> texts = {L"", L" UP", L" Down", L"UP", L"-- --", L"A  UP", L"A Down UP"};
    for (const auto& [code, name] : app.KeyNames) {
        for (const wchar_t* suffix : {L"", L" UP", L" Down", L" up", L" DOWN", L" UP UP", L" Down UP", L"x"})
            texts.push_back(name + suffix);
        if (!name.empty())
            texts.push_back(name.substr(0, name.size() - 1));
    }
    return texts;
}

}  // namespace

TEST(StepCodeIndex, MatchesTheWalkOverEveryNameOfEachModel)
{
    // One object for all models: the index must follow each InitKeyTables.
    auto app = std::make_unique<CAppData>();
    EXPECT_EQ(app->StepCode(L"A"), 0);  // nothing named before the first InitKeyTables
    const int deviceTypes[] = {1, 4, 11, 31, 81, 141, 0};
    for (int deviceType : deviceTypes) {
        app->DeviceType = deviceType;
        app->InitKeyTables();
        int named = 0;
        for (const std::wstring& text : StepTexts(*app)) {
            const int expected = WalkStepCode(*app, text);
            named += expected != 0;
            ASSERT_EQ(app->StepCode(text), expected) << deviceType << " \"" << testing::PrintToString(text) << '"';
        }
        EXPECT_GT(named, 300) << deviceType;
    }
}
