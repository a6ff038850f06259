#pragma once

#include "common/ui/ReportList.h"
#include "tests/TestContext.h"

#include <QDialog>
#include <initializer_list>
#include <utility>

// Rows for the status lists and the what's-new window, shaped as the scan and the editor leave them.
namespace statuslists {

inline void addRoute(Database& con, const QString& nummer, const QString& name)
{
    con.execute(QStringLiteral("INSERT INTO TblRouten (RoutenNummer, RoutenName) VALUES (:Nummer, :Name)"),
        { { QStringLiteral("Nummer"), nummer }, { QStringLiteral("Name"), name } });
}

// A scenario row; further columns as (column, value) pairs, a null value storing NULL.
inline void addScenario(Database& con, const QString& id, const QString& route, const QString& name,
    std::initializer_list<std::pair<const char*, std::optional<QString>>> columns = {})
{
    QString names = QStringLiteral("id, RoutenNummer, ScenarioName");
    QString values = QStringLiteral(":id, :RoutenNummer, :ScenarioName");
    SqlParams params { { QStringLiteral("id"), id }, { QStringLiteral("RoutenNummer"), route },
        { QStringLiteral("ScenarioName"), name } };
    for (const auto& [column, value] : columns) {
        names += QStringLiteral(", ") + QLatin1String(column);
        values += QStringLiteral(", :") + QLatin1String(column);
        params.append({ QLatin1String(column), value });
    }
    con.execute(QStringLiteral("INSERT INTO TblAufgaben (%1) VALUES (%2)").arg(names, values), params);
}

inline QString columnOf(Database& con, const QString& id, const QString& column)
{
    return con.scalar(
        QStringLiteral("SELECT %1 FROM TblAufgaben WHERE id = :id").arg(column), { { QStringLiteral("id"), id } });
}

inline ReportList* listOf(QDialog& window)
{
    auto* list = window.findChild<ReportList*>(QStringLiteral("ListView1"));
    EXPECT_NE(list, nullptr);
    return list;
}

inline QStringList columnTexts(const ReportList& list, int column)
{
    QStringList texts;
    for (int row = 0; row < list.rowCount(); ++row)
        texts << list.cell(row, column);
    return texts;
}

inline int rowWithCell(const ReportList& list, int column, const QString& text)
{
    for (int row = 0; row < list.rowCount(); ++row) {
        if (list.cell(row, column) == text)
            return row;
    }
    return -1;
}

} // namespace statuslists
