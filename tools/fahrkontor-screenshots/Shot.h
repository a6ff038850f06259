#pragma once

#include <QString>
#include <functional>
#include <vector>

class QWidget;
struct AppContext;

// One picture of the tool: the file name (without ".png") and how to make the window. The window
// is made on a fresh demo program folder (DemoDaten.h); the maker may prepare the data first,
// e.g. leave a hand-over, and may act on the window before it is returned.
struct Shot
{
    QString name;
    std::function<QWidget*(AppContext&)> make;
};

std::vector<Shot>& shotRegistry();

struct ShotRegistrar
{
    ShotRegistrar(const QString& name, std::function<QWidget*(AppContext&)> make);
};

#define FK_SHOT_JOIN2(a, b) a##b
#define FK_SHOT_JOIN(a, b) FK_SHOT_JOIN2(a, b)
// FK_SCREENSHOT("TFrmAufgaben", [](AppContext& c) { return new TFrmAufgaben(c); })
#define FK_SCREENSHOT(name, maker)                                                                                     \
    static const ShotRegistrar FK_SHOT_JOIN(fkShotRegistrar, __COUNTER__)(QStringLiteral(name), maker)
