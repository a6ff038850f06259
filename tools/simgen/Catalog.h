#pragma once

#include <QByteArray>

#include <span>

namespace simgen {

// One locomotive as a scenario's driver list names it. Texts are UTF-8 with XML references
// written out, exactly as they go into the files.
struct Loco
{
    const char* provider;
    const char* product;
    const char* blueprint; // below the product folder
    const char* english;
    const char* german; // empty when the pack names the loco in English only
    const char* locoClass;
    const char* author;
    bool allLanguages = false;
    const char* diskProvider = nullptr; // spelling of the provider folder on disk, when it differs
    bool installed = true; // false: the provider's asset folder is missing

    // Provider, product and the blueprint's folder, as the driver's <FilePath> holds it.
    QByteArray filePath() const;
    QByteArray providerFolder() const { return diskProvider ? diskProvider : provider; }
};

struct RouteTheme
{
    const char* german; // empty for routes named in English only
    const char* english;
    const char* provider;
    const char* product;
    std::span<const char* const> stations;
};

struct Weather
{
    const char* provider;
    const char* product;
    const char* path;
};

std::span<const Loco> regularLocos();
std::span<const RouteTheme> routeThemes();
std::span<const Weather> weathers();
std::span<const char* const> germanTrainKinds();

} // namespace simgen
