// fahrkontor-serz FILE.bin [OUT.xml]
// fahrkontor-serz ARCHIVE.ap ENTRY [OUT.xml]
//
// Writes the XML form of a ".bin" file (loose, or an entry of a route's ".ap" archive) to OUT.xml,
// or to standard output when no OUT.xml is given. OUT.xml is written under a temporary name and
// renamed into place only when complete. Exits with 1 when the input is missing, damaged or the
// output cannot be written (the reason on standard error), with 2 on wrong arguments.

#include "common/FkError.h"
#include "content/Archive.h"
#include "content/serz/SerzXml.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <cstdio>

namespace {

QByteArray readInput(const QStringList& args, qsizetype& next, QString& name)
{
    const QString& path = args[1];
    if (path.endsWith(QLatin1String(".ap"), Qt::CaseInsensitive)) {
        if (args.size() < 3)
            throw FkError(QStringLiteral("Aufruf: fahrkontor-serz ARCHIV.ap EINTRAG [AUSGABE.xml]"));
        const Archive archive(path, path);
        name = path + QLatin1Char(':') + args[2];
        next = 3;
        return archive.read(args[2]);
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FkError(QStringLiteral("%1: kann nicht gelesen werden (%2)").arg(path, file.errorString()));
    QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw FkError(QStringLiteral("%1: kann nicht gelesen werden (%2)").arg(path, file.errorString()));
    name = path;
    next = 2;
    return data;
}

void writeOutput(const QString& path, const QByteArray& xml)
{
    if (path.isEmpty()) {
        if (std::fwrite(xml.constData(), 1, size_t(xml.size()), stdout) != size_t(xml.size())
            || std::fflush(stdout) != 0)
            throw FkError(QStringLiteral("Standardausgabe kann nicht geschrieben werden"));
        return;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(xml) != xml.size() || !file.commit())
        throw FkError(QStringLiteral("%1: kann nicht geschrieben werden (%2)").arg(path, file.errorString()));
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 2 || args.size() > 4 || args[1].startsWith(QLatin1Char('-'))) {
        std::fputs("Aufruf: fahrkontor-serz DATEI.bin [AUSGABE.xml]\n"
                   "        fahrkontor-serz ARCHIV.ap EINTRAG [AUSGABE.xml]\n",
            stderr);
        return 2;
    }
    try {
        qsizetype next = 0;
        QString name;
        const QByteArray data = readInput(args, next, name);
        if (args.size() > next + 1) {
            std::fputs("Aufruf: zu viele Argumente\n", stderr);
            return 2;
        }
        const QByteArray xml = serzToXml(data, name);
        writeOutput(next < args.size() ? args[next] : QString(), xml);
    } catch (const FkError& e) {
        std::fprintf(stderr, "%s\n", e.message().toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
