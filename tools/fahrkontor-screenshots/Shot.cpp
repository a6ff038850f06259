/*
 * Collects shots in a function-local static list, built on first use by any registrar.
 */
#include "Shot.h"

std::vector<Shot>& shotRegistry()
{
    static std::vector<Shot> shots;
    return shots;
}

ShotRegistrar::ShotRegistrar(const QString& name, std::function<QWidget*(AppContext&)> make)
{
    shotRegistry().push_back({ name, std::move(make) });
}
