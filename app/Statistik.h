#pragma once

#include <QString>

class Database;

// The overview texts of the main window, as read from the database.
struct StatistikTexte
{
    // With no route stored only the six figure labels change, to "Kein Eintrag".
    bool keineRouten = false;
    QString label1, label2, label3, label4, label5, label6, label7, label11, label14;
    QString hint3, hint4;
};

StatistikTexte berechneStatistik(Database& con);
