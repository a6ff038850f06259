#include "app/ui/ProgramOpener.h"
#include "app/ui/TFrmKonfig.h"
#include "app/ui/TFrmMain.h"
#include "common/AppContext.h"
#include "common/AppTitle.h"
#include "common/LocalTimeZone.h"
#include "common/ProgramFolderLock.h"
#include "common/ui/QtDialogs.h"
#include "store/Database.h"
#include "store/Settings.h"

#include <QApplication>

int main(int argc, char** argv)
{
    loadLocalTimeZoneOnce();
    QApplication application(argc, argv);
    // Only the name: a display name would be appended to every window caption.
    QApplication::setApplicationName(appTitle());

    // The program keeps its data files beside its program file.
    const QString programFolder = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    Database con;
    Settings settings;
    QtDialogs dialogs;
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
    return application.exec();
}
