// fahrkontor-screenshots OUTPUT_DIR [--language de|en]: renders every registered window without a
// display, in German to OUTPUT_DIR/de/<name>.png and in English to OUTPUT_DIR/en/<name>.png; with
// --language only the one language, straight into OUTPUT_DIR. Each window is made on a demo program
// folder of its own.

#include "DemoDaten.h"
#include "Shot.h"
#include "common/AppTitle.h"
#include "common/Language.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

// Renders every registered window into the folder; returns the number of windows that failed.
int renderAll(const QDir& ausgabe)
{
    // A copy is sorted, so the shared registry keeps its order. The output order follows the
    // names, whatever order the registrars ran in.
    std::vector<Shot> shots = shotRegistry();
    std::sort(shots.begin(), shots.end(), [](const Shot& a, const Shot& b) { return a.name < b.name; });
    int fehler = 0;
    for (const Shot& shot : shots) {
        // A fresh demo folder and database for each shot, so changes a maker makes cannot reach
        // the next shot. The temporary folder goes away when the demo leaves scope at the end of
        // each pass.
        DemoUmgebung demo;
        // The unique_ptr deletes the window at the end of each pass, also on the continue paths
        // below.
        std::unique_ptr<QWidget> fenster;
        try {
            // An exception from a maker counts as one failure, and the remaining shots are still
            // rendered.
            fenster.reset(shot.make(demo.context()));
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(shot.name), e.what());
            ++fehler;
            continue;
        }
        if (!fenster) {
            std::fprintf(stderr, "%s: no window\n", qPrintable(shot.name));
            ++fehler;
            continue;
        }
        fenster->show();
        // Lets pending show, layout and paint events run before the window is grabbed.
        QApplication::processEvents();
        const QString datei = ausgabe.filePath(shot.name + QStringLiteral(".png"));
        if (!fenster->grab().save(datei)) {
            std::fprintf(stderr, "%s: cannot write %s\n", qPrintable(shot.name), qPrintable(datei));
            ++fehler;
            continue;
        }
        // Lists the texts of the dialogs the scripted interface recorded while the window was
        // made.
        for (const QString& text : demo.dialogs().texts())
            std::printf("  %s shown: %s\n", qPrintable(shot.name), qPrintable(text));
        std::printf("%s\n", qPrintable(datei));
        fenster->hide();
    }
    return fehler;
}

} // namespace

int main(int argc, char** argv)
{
    // This must be set before QApplication is constructed, which picks the platform from it. It
    // lets the run work without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setApplicationName(appTitle());
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    QString only;
    // Takes --language and its value out of the list, so only OUTPUT_DIR should remain. When
    // --language is the last argument, it stays in the list, the count becomes 2, and usage is
    // printed.
    if (const qsizetype at = arguments.indexOf(QStringLiteral("--language")); at >= 0 && at + 1 < arguments.size()) {
        only = arguments.takeAt(at + 1);
        arguments.removeAt(at);
    }
    if (arguments.size() != 1 || !(only.isEmpty() || only == QLatin1String("de") || only == QLatin1String("en"))) {
        std::fprintf(stderr, "usage: fahrkontor-screenshots OUTPUT_DIR [--language de|en]\n");
        return 2;
    }
    const QList<std::pair<QString, Language>> sprachen { { QStringLiteral("de"), Language::Deutsch },
        { QStringLiteral("en"), Language::English } };
    int fehler = 0;
    for (const auto& [kuerzel, sprache] : sprachen) {
        if (!only.isEmpty() && only != kuerzel)
            continue;
        installLanguage(application, sprache);
        // Without --language, each language gets its own subfolder (de, en). With --language, the
        // files go straight into OUTPUT_DIR.
        const QDir ausgabe(only.isEmpty() ? QDir(arguments[0]).filePath(kuerzel) : arguments[0]);
        if (!QDir().mkpath(ausgabe.absolutePath())) {
            std::fprintf(stderr, "cannot create %s\n", qPrintable(ausgabe.absolutePath()));
            return 1;
        }
        fehler += renderAll(ausgabe);
    }
    // Failures from both languages add up. Any failure gives exit code 1.
    return fehler == 0 ? 0 : 1;
}
