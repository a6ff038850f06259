#include "content/BlueprintKind.h"

#include "content/InstalledStock.h"

#include <QCoreApplication>

QString BlueprintId::text() const
{
    return provider + QLatin1Char('\\') + product + QLatin1Char('\\') + path;
}

std::optional<BlueprintId> BlueprintId::fromText(const QString& text)
{
    QString normal = text;
    normal.replace(QLatin1Char('/'), QLatin1Char('\\'));
    const qsizetype first = normal.indexOf(QLatin1Char('\\'));
    const qsizetype second = first < 0 ? -1 : normal.indexOf(QLatin1Char('\\'), first + 1);
    if (first <= 0 || second <= first + 1 || second + 1 >= normal.size())
        return std::nullopt;
    return BlueprintId { normal.left(first), normal.mid(first + 1, second - first - 1), normal.mid(second + 1) };
}

bool sameBlueprint(const BlueprintId& a, const BlueprintId& b)
{
    return blueprintKey(a.provider, a.product, a.path) == blueprintKey(b.provider, b.product, b.path);
}

QString blueprintKindText(BlueprintKind kind)
{
    switch (kind) {
    case BlueprintKind::Engine:
        return QCoreApplication::translate("BlueprintKind", "Lok");
    case BlueprintKind::Wagon:
        return QCoreApplication::translate("BlueprintKind", "Wagen");
    case BlueprintKind::Tender:
        return QCoreApplication::translate("BlueprintKind", "Tender");
    case BlueprintKind::Unknown:
        break;
    }
    return QCoreApplication::translate("BlueprintKind", "unbekannt");
}

BlueprintKind installedBlueprintKind(const QString&, const BlueprintId&, QString* problem)
{
    if (problem)
        *problem = QStringLiteral("not yet");
    return BlueprintKind::Unknown;
}

BlueprintKind scenarioBlueprintKind(QByteArrayView, const QString&, const BlueprintId&)
{
    return BlueprintKind::Unknown;
}
