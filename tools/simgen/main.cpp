/*
 * Parses the command line into SimGenOptions and an output folder, and refuses a folder that
 * already holds entries. It then runs generateSimulatorTree() and prints a one-line summary of
 * counts and elapsed time. Bad or unknown arguments print the usage text and exit with code 2.
 * Folder and generation errors print a message and exit with code 1.
 */
#include "SimGenerator.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTextStream>

#include <cstdio>

namespace {

int usage()
{
    std::fputs("usage: fahrkontor-simgen OUTPUT_FOLDER [--routes N] [--scenarios S] [--seed X] [--no-edge-cases]\n"
               "       [--packed-share P]   (0 to 1: share of properties files packed in .ap archives)\n"
               "       [--in-route-archive P]   (0 to 1: share of the packed scenarios in their route's archive\n"
               "                                rather than in one of their own folder; default 0.5)\n"
               "       [--fahrzeuge]   (Scenario.bin files with consists, and most of their rolling stock installed)\n",
        stderr);
    return 2;
}

bool readNumber(const QStringList& args, qsizetype& i, qint64 low, qint64 high, qint64& value)
{
    // A flag given as the last argument has no value, so this fails without moving i. Otherwise i
    // moves onto the value, and the main loop continues after it.
    if (i + 1 >= args.size())
        return false;
    bool ok = false;
    value = args[++i].toLongLong(&ok);
    return ok && value >= low && value <= high;
}

bool readShare(const QStringList& args, qsizetype& i, double& value)
{
    if (i + 1 >= args.size())
        return false;
    bool ok = false;
    value = args[++i].toDouble(&ok);
    // A NaN fails both comparisons and is rejected; 0 and 1 themselves are accepted.
    return ok && value >= 0 && value <= 1;
}

int packedCount(const GeneratedTree& tree)
{
    // Each packed route counts once, and each scenario with a non-empty archive counts once.
    int packed = int(tree.packedRoutes.size());
    for (const GeneratedScenario& scenario : tree.scenarios)
        packed += scenario.archive.isEmpty() ? 0 : 1;
    return packed;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    SimGenOptions options;
    QString folder;
    // A flag whose value is missing or out of range falls through to the final else and ends with
    // usage. Options that are not given keep their SimGenOptions defaults.
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& arg = args[i];
        qint64 value = 0;
        double share = 0;
        if (arg == u"--routes" && readNumber(args, i, 0, 100000, value))
            options.routes = int(value);
        else if (arg == u"--scenarios" && readNumber(args, i, 0, 100000, value))
            options.scenariosPerRoute = int(value);
        else if (arg == u"--seed" && readNumber(args, i, 0, 0xFFFFFFFFLL, value))
            options.seed = quint32(value);
        else if (arg == u"--packed-share" && readShare(args, i, share))
            options.packedShare = share;
        else if (arg == u"--in-route-archive" && readShare(args, i, share))
            options.inRouteArchiveShare = share;
        else if (arg == u"--fahrzeuge")
            options.rollingStock = true;
        else if (arg == u"--no-edge-cases")
            options.edgeCases = false;
        else if (!arg.startsWith(u"--") && folder.isEmpty())
            folder = arg;
        else
            return usage();
    }
    // Only the first argument that does not start with -- becomes the folder. A second such
    // argument ends with usage, and so does having none.
    if (folder.isEmpty())
        return usage();

    // Mixing two runs would leave files no seed accounts for.
    const QDir target(folder);
    // A folder that does not exist yet passes this check.
    if (target.exists() && !target.isEmpty()) {
        std::fprintf(stderr, "fahrkontor-simgen: %s is not empty\n", qPrintable(folder));
        return 1;
    }

    QElapsedTimer timer;
    timer.start();
    const GeneratedTree tree = generateSimulatorTree(folder, options);
    if (!tree.error.isEmpty()) {
        std::fprintf(stderr, "fahrkontor-simgen: %s\n", qPrintable(tree.error));
        return 1;
    }
    QTextStream(stdout) << tree.routeFolders.size() << " routes (" << tree.routesWithoutProperties.size()
                        << " without RouteProperties.xml), " << tree.scenarios.size() << " scenarios, "
                        << tree.totalPropertiesBytes << " bytes of properties files, " << packedCount(tree)
                        << " of these files packed, " << timer.elapsed() << " ms\n";
    return 0;
}
