#include "content/ScenarioStock.h"

#include "content/InstalledStock.h"
#include "content/SerzReader.h"

#include <QHash>
#include <string_view>
#include <vector>

namespace {

using namespace std::string_view_literals;

// One blueprint reference of a vehicle as it is read.
struct Reference
{
    QString provider;
    QString product;
    QString path;
};

struct Vehicle
{
    Reference base; // BlueprintID
    Reference reskin; // ReskinBlueprintID; an empty provider means none
};

// Collects the needs in the order first met, each once.
class NeedList
{
public:
    void add(const Reference& reference, bool player)
    {
        if (reference.provider.isEmpty() && reference.path.isEmpty())
            return;
        const QString key = blueprintKey(reference.provider, reference.product, reference.path);
        const auto known = m_index.constFind(key);
        if (known != m_index.constEnd()) {
            m_needs[known.value()].player = m_needs[known.value()].player || player;
            return;
        }
        m_index.insert(key, m_needs.size());
        m_needs.append({ reference.provider, reference.product, reference.path, player });
    }
    QList<StockNeed> take() { return std::move(m_needs); }

private:
    QList<StockNeed> m_needs;
    QHash<QString, qsizetype> m_index;
};

} // namespace

QList<StockNeed> readScenarioStock(const QByteArray& bytes, const QString& fileName)
{
    SerzReader reader(QByteArrayView(bytes), fileName);
    NeedList needs;

    // Where the reader stands: inside a consist, inside one of its vehicles, inside one of the
    // vehicle's two blueprint references. Depths are those of the opening records.
    int consistDepth = 0;
    bool playerConsist = false;
    std::vector<Vehicle> vehicles;
    int railVehiclesDepth = 0;
    int vehicleDepth = 0;
    Reference* reference = nullptr;

    for (SerzEvent event = reader.next(); event != SerzEvent::End; event = reader.next()) {
        const int depth = reader.depth();
        switch (event) {
        case SerzEvent::Open: {
            const std::string_view name = reader.name();
            if (consistDepth == 0) {
                if (name == "cConsist"sv) {
                    consistDepth = depth;
                    playerConsist = false;
                    vehicles.clear();
                }
            } else if (vehicleDepth == 0) {
                if (railVehiclesDepth == 0 && depth == consistDepth + 1 && name == "RailVehicles"sv)
                    railVehiclesDepth = depth;
                else if (railVehiclesDepth != 0 && depth == railVehiclesDepth + 1 && name == "cOwnedEntity"sv) {
                    vehicleDepth = depth;
                    vehicles.emplace_back();
                }
            } else if (depth == vehicleDepth + 1) {
                if (name == "BlueprintID"sv)
                    reference = &vehicles.back().base;
                else if (name == "ReskinBlueprintID"sv)
                    reference = &vehicles.back().reskin;
            }
            break;
        }
        case SerzEvent::Value: {
            if (consistDepth == 0)
                break;
            const std::string_view name = reader.name();
            if (reference && reader.type() == SerzType::String) {
                if (name == "Provider"sv)
                    reference->provider = reader.textAsQString();
                else if (name == "Product"sv)
                    reference->product = reader.textAsQString();
                else if (name == "BlueprintID"sv)
                    reference->path = reader.textAsQString();
            } else if (vehicleDepth == 0 && name == "PlayerDriver"sv && reader.type() != SerzType::String) {
                playerConsist = playerConsist || reader.integer() != 0;
            }
            break;
        }
        case SerzEvent::Close:
            if (consistDepth == 0)
                break;
            if (depth == consistDepth) {
                for (const Vehicle& vehicle : vehicles) {
                    needs.add(vehicle.base, playerConsist);
                    if (!vehicle.reskin.provider.isEmpty())
                        needs.add(vehicle.reskin, playerConsist);
                }
                vehicles.clear();
                consistDepth = 0;
                railVehiclesDepth = 0;
            } else if (depth == railVehiclesDepth) {
                railVehiclesDepth = 0;
            } else if (depth == vehicleDepth) {
                vehicleDepth = 0;
                reference = nullptr;
            } else if (vehicleDepth != 0 && depth == vehicleDepth + 1) {
                reference = nullptr;
            }
            break;
        default:
            break;
        }
    }
    return needs.take();
}
