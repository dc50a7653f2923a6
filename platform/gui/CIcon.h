// An icon a window shows on the task bar and in the window switcher.
#pragma once

#include <QIcon>

class CIcon {
public:
    CIcon() = default;
    explicit CIcon(const QIcon& icon) : icon_(icon) {}

    bool IsNull() const { return icon_.isNull(); }
    const QIcon& Icon() const { return icon_; }

private:
    QIcon icon_;
};
