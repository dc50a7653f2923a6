// The labels of the assignment modes and of the program pages.
#include "app/data/KeyCatalogTables.h"

namespace keycatalog {
namespace {

constexpr LabelRow kModeLabels[] = {
    {L"未设置", L"Not set"},
    {L"单键", L"Single"},
    {L"组合键", L"Combo"},
    {L"宏键", L"Macro"},
    {L"模拟击键", L"Emulation"},
    {L"多媒体键", L"Multimedia"},
    {L"鼠标键", L"Mouse"},
    {L"操控键", L"Function"},
    {L"电源键", L"Power"},
};

constexpr LabelRow kProgramLabels[] = {
    {L"编程键盘1：", L"Program1:"},
    {L"编程键盘2：", L"Program2:"},
    {L"编程键盘3：", L"Program3:"},
    {L"编程键盘4：", L"Program4:"},
    {L"编程键盘5：", L"Program5:"},
};

}  // namespace

std::span<const LabelRow> ModeLabels() { return kModeLabels; }
std::span<const LabelRow> ProgramLabels() { return kProgramLabels; }

}  // namespace keycatalog
