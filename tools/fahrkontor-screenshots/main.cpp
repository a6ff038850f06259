// fahrkontor-screenshots OUTPUT_DIR: renders every registered window to OUTPUT_DIR/<name>.png without
// a display. Each window is made on a demo program folder of its own.

#include "DemoDaten.h"
#include "Shot.h"
#include "common/AppTitle.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <memory>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setApplicationName(appTitle());
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: fahrkontor-screenshots OUTPUT_DIR\n");
        return 2;
    }
    const QDir ausgabe(arguments[1]);
    if (!QDir().mkpath(ausgabe.absolutePath())) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(ausgabe.absolutePath()));
        return 1;
    }

    std::vector<Shot> shots = shotRegistry();
    std::sort(shots.begin(), shots.end(), [](const Shot& a, const Shot& b) { return a.name < b.name; });
    int fehler = 0;
    for (const Shot& shot : shots) {
        DemoUmgebung demo;
        std::unique_ptr<QWidget> fenster;
        try {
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
        QApplication::processEvents();
        const QString datei = ausgabe.filePath(shot.name + QStringLiteral(".png"));
        if (!fenster->grab().save(datei)) {
            std::fprintf(stderr, "%s: cannot write %s\n", qPrintable(shot.name), qPrintable(datei));
            ++fehler;
            continue;
        }
        for (const QString& text : demo.dialogs().texts())
            std::printf("  %s shown: %s\n", qPrintable(shot.name), qPrintable(text));
        std::printf("%s\n", qPrintable(datei));
        fenster->hide();
    }
    return fehler == 0 ? 0 : 1;
}
