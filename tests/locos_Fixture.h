#pragma once

#include "tests/TestContext.h"

#include <QFile>
#include <QWidget>
#include <initializer_list>
#include <optional>
#include <utility>

// Loco and scenario rows as the scan leaves them, and a small simulator folder for their files.
namespace locos {

using Spalten = std::initializer_list<std::pair<const char*, std::optional<QString>>>;

inline void insertRow(Database& con, const char* table, Spalten columns)
{
    QStringList names;
    QStringList values;
    SqlParams params;
    for (const auto& [column, value] : columns) {
        names << QLatin1String(column);
        values << QStringLiteral(":") + QLatin1String(column);
        params.append({ QLatin1String(column), value });
    }
    con.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                    .arg(QLatin1String(table), names.join(QStringLiteral(", ")), values.join(QStringLiteral(", "))),
        params);
}

// A loco not marked deleted; further columns as (column, value) pairs, a null value storing NULL.
inline void addLok(Database& con, const QString& name, Spalten columns = {})
{
    insertRow(con, "TblLoks", { { "Lok", name }, { "Deleted", QStringLiteral("0") } });
    for (const auto& [column, value] : columns) {
        con.execute(QStringLiteral("UPDATE TblLoks SET %1 = :Wert WHERE Lok = :Lok").arg(QLatin1String(column)),
            { { QStringLiteral("Wert"), value }, { QStringLiteral("Lok"), name } });
    }
}

inline QString lokSpalte(Database& con, const QString& name, const char* column)
{
    return con.scalar(QStringLiteral("SELECT %1 FROM TblLoks WHERE Lok = :Lok").arg(QLatin1String(column)),
        { { QStringLiteral("Lok"), name } });
}

// A file with some bytes, its folders created.
inline void writeFile(const QString& path, const QByteArray& bytes = "x")
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

// The settings row pointing at a simulator folder and a PDF reader.
inline void setzeSystemDaten(Database& con, const QString& rw, const QString& pdfReader = QStringLiteral("/opt/reader"))
{
    con.execute(QStringLiteral("DELETE FROM SystemDaten"));
    insertRow(con, "SystemDaten", { { "RWVerzeichnis", rw }, { "PDFReader", pdfReader } });
}

} // namespace locos

namespace locos {

template <typename T> T* control(QWidget& window, const char* name)
{
    T* found = window.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

inline QString handoverLok(Database& con)
{
    return con.scalar(QStringLiteral("SELECT Lok FROM TblUebergabe"));
}

inline QString handoverId(Database& con)
{
    return con.scalar(QStringLiteral("SELECT ID FROM TblUebergabe"));
}

} // namespace locos
