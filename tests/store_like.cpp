/*
 * Stores five scenario names plus one row without a name, then runs LIKE patterns through the test
 * connection and compares the matches in insertion order. The cases pin the matching down: ASCII
 * letters ignore case, umlauts match only themselves, and "%" and "_" act as wildcards unless
 * escaped.
 */
#include "TestContext.h"

// LIKE compares the stored single-byte texts: a to z without regard to case, everything else,
// umlauts included, only with itself.
TEST(StoreLike, MatchesSingleByteTextsAsTheSearchExpects)
{
    TestContext t;
    const QStringList names { QStringLiteral("München Hbf"), QStringLiteral("Mönchengladbach"),
        QStringLiteral("MÜNCHEN OST"), QStringLiteral("O'Hare 10% Rabatt"), QStringLiteral("Straße_1") };
    for (const QString& name : names) {
        t.con.execute(QStringLiteral("INSERT INTO TblAufgaben (id, ScenarioName) VALUES (:id, :name)"),
            { { QStringLiteral("id"), name }, { QStringLiteral("name"), name } });
    }
    // This row's name is NULL, so it matches no pattern, not even "%%".
    t.con.execute(QStringLiteral("INSERT INTO TblAufgaben (id) VALUES ('ohne Name')"));

    struct Case
    {
        const char* pattern;
        QStringList expected;
    };
    // "M_nchen %" matches both München Hbf and MÜNCHEN OST: "_" takes ü or Ü, and "nchen" matches
    // "NCHEN". Mönchengladbach fails because no space follows "nchen".
    const QList<Case> cases {
        { "%%", names },
        { "%ü%", { QStringLiteral("München Hbf") } },
        { "%Ü%", { QStringLiteral("MÜNCHEN OST") } },
        { "%münchen%", { QStringLiteral("München Hbf") } },
        { "%hare%", { QStringLiteral("O'Hare 10% Rabatt") } },
        { "%o'h%", { QStringLiteral("O'Hare 10% Rabatt") } },
        { "%10%%", { QStringLiteral("O'Hare 10% Rabatt") } },
        { "M_nchen %", { QStringLiteral("München Hbf"), QStringLiteral("MÜNCHEN OST") } },
        { "%ße\\_1", { QStringLiteral("Straße_1") } },
        { "%x%", {} },
    };
    for (const Case& c : cases) {
        const QString pattern = QString::fromUtf8(c.pattern);
        // The ESCAPE clause is added only when the pattern holds a backslash, so "\_" matches a
        // literal underscore.
        const QString sql = pattern.contains(QLatin1Char('\\'))
            ? QStringLiteral(
                "SELECT ScenarioName FROM TblAufgaben WHERE ScenarioName LIKE :p ESCAPE '\\' ORDER BY rowid")
            : QStringLiteral("SELECT ScenarioName FROM TblAufgaben WHERE ScenarioName LIKE :p ORDER BY rowid");
        SqlQuery q = t.con.query(sql, { { QStringLiteral("p"), pattern } });
        QStringList found;
        while (q.next())
            found << q.value(0);
        EXPECT_EQ(found, c.expected) << c.pattern;
    }
}
