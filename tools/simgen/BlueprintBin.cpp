#include "BlueprintBin.h"

#include "content/serz/SerzWriter.h"

namespace simgen {

QByteArray blueprintBin(
    const QString& path, const QString& baseProvider, const QString& baseProduct, const QString& basePath)
{
    const bool reskin = !basePath.isEmpty();
    const char* kind = reskin                                         ? "cReskinBlueprint"
        : path.contains(QLatin1String("Engine"), Qt::CaseInsensitive) ? "cEngineBlueprint"
                                                                      : "cWagonBlueprint";
    const QString name = path.section(QLatin1Char('\\'), -1).chopped(4);
    SerzWriter out;
    out.open("cBlueprintLoader", 1);
    out.open("Blueprint");
    out.open(kind, 2);
    out.text("Name", name.toStdString());
    if (reskin) {
        out.open("ReskinAssetBpId");
        out.open("iBlueprintLibrary::cAbsoluteBlueprintID");
        out.open("BlueprintSetID");
        out.open("iBlueprintLibrary::cBlueprintSetID");
        out.text("Provider", baseProvider.toStdString());
        out.text("Product", baseProduct.toStdString());
        out.close("iBlueprintLibrary::cBlueprintSetID");
        out.close("BlueprintSetID");
        out.text("BlueprintID", basePath.toStdString());
        out.close("iBlueprintLibrary::cAbsoluteBlueprintID");
        out.close("ReskinAssetBpId");
    }
    out.open("DisplayName");
    out.open("Localisation::cUserLocalisedString");
    out.text("English", name.toStdString());
    out.text("German", "");
    out.text("Key", "");
    out.close("Localisation::cUserLocalisedString");
    out.close("DisplayName");
    out.close(kind);
    out.close("Blueprint");
    out.close("cBlueprintLoader");
    return out.finish();
}

} // namespace simgen
