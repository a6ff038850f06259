#include "app/DataFolder.h"
#include "app/ui/ProgramOpener.h"
#include "app/ui/TFrmKonfig.h"
#include "app/ui/TFrmMain.h"
#include "common/AppContext.h"
#include "common/AppTitle.h"
#include "common/Language.h"
#include "common/LocalTimeZone.h"
#include "common/ProgramFolderLock.h"
#include "common/ui/QtDialogs.h"
#include "content/SimulatorLocator.h"
#include "store/Database.h"
#include "store/Settings.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTimer>

namespace {

// The user's data folder of the platform, named after the program and not after its title: the
// title carries the version, and the data outlives it. On Windows the local one
// (%LOCALAPPDATA%\Fahrkontor): the databases belong to this computer's simulator, not to a
// roaming profile.
QString userDataFolder()
{
    const QString title = QCoreApplication::applicationName();
#ifdef Q_OS_WIN
    QCoreApplication::setApplicationName(QStringLiteral("Fahrkontor"));
#else
    QCoreApplication::setApplicationName(QStringLiteral("fahrkontor"));
#endif
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    QCoreApplication::setApplicationName(title);
    return folder + QLatin1Char('/');
}

} // namespace

int main(int argc, char** argv)
{
    loadLocalTimeZoneOnce();
    QApplication application(argc, argv);
    // Only the name: a display name would be appended to every window caption.
    QApplication::setApplicationName(appTitle());

    // The data files lie beside the program file where that folder can be written (a portable copy,
    // a build); an installed copy keeps them in the user's data folder.
    const QString programDir = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    const QString dataFolder = userDataFolder();
    QtDialogs dialogs;
    // The system's language until the data folder, which holds the player's choice, is known; both
    // before any window exists.
    installLanguage(application, Language::Automatisch);
    const DataFolderChoice daten = chooseDataFolder(programDir, keepsDataBesideProgram(programDir), dataFolder);
    if (!daten.error.isEmpty()) {
        dialogs.message(daten.error);
        return 1;
    }
    const QString programFolder = daten.folder;
    installLanguage(application, readLanguage(programFolder));
    Database con;
    Settings settings;
    ProgramFolderLock lock(programFolder);
    if (!lock.acquire(dialogs))
        return 1;
    AppContext context { programFolder, con, settings, dialogs };
    ProgramOpener opener(context);
    context.opener = &opener;

    TFrmMain hauptfenster(context);
    if (!hauptfenster.starte())
        return 1;
    // The pictures of TFrmImageList are drawn on first use; the configuration window is created
    // now and kept for the whole run.
    TFrmKonfig konfiguration(context, &hauptfenster);
    hauptfenster.setzeKonfiguration(&konfiguration);
    hauptfenster.show();
    if (!daten.copiedFiles.isEmpty())
        dialogs.information(datenKopiertText(daten, programDir));
    // The search runs once the window shows, so the question has the program behind it.
    QTimer::singleShot(0, &hauptfenster, [&hauptfenster, &settings] {
        if (settings.RWVerzeichnis.isEmpty())
            hauptfenster.ersterStart(findSimulators(SimulatorSearch::forThisComputer()));
    });
    return application.exec();
}
