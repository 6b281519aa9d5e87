#pragma once
// The process-wide registry of the design tables: every table by name, the row
// class of its rows, the rows by id once loaded, and the one lookup rule by id
// with a fall-back row on which the typed lookups are built. The tables are
// registered on first use; their files reach the registry through
// StaticDataLoader, which hands each parsed document to initMap.
//
// changeType is the single conversion of element text into a field: its
// overloads are chosen by the kind of the field's current value.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "data/staticData/StaticDataVO.h"
#include "toolkit/ds/HashMap.h"

namespace varnholt {

class StaticData {
public:
    StaticData() = delete;

    // The name of this build's pay table, copied at registration; "" before.
    static inline std::string payMapName;

    // Every registered table name, in the registry's order.
    [[nodiscard]] static std::vector<std::string> getAllMapNames();
    // The rows of a table by id (the rows themselves). A name that was never
    // registered gives an empty map.
    [[nodiscard]] static const StaticDataMap& getMapByKey(const std::string& name);
    // Replaces the rows of the named table by those of the document (each child
    // element of its root is a row); an unregistered name is ignored. The new
    // rows replace the old ones only when all are built: a failure (an exception
    // from a row class) leaves the table as it was and is passed on.
    static void initMap(const pugi::xml_document& doc, const std::string& name);

    // The conversion of element text by the kind of the field's current value.
    // The last three arguments name the field for diagnostics only.
    [[nodiscard]] static int changeType(int current, std::string_view value, std::string_view name = "",
                                        std::string_view className = "", int id = 0);
    [[nodiscard]] static double changeType(double current, std::string_view value, std::string_view name = "",
                                           std::string_view className = "", int id = 0);
    [[nodiscard]] static std::string changeType(const std::string& current, std::string_view value,
                                                std::string_view name = "", std::string_view className = "",
                                                int id = 0);
    [[nodiscard]] static std::optional<std::string> changeType(const std::optional<std::string>& current,
                                                               std::string_view value, std::string_view name = "",
                                                               std::string_view className = "", int id = 0);
    [[nodiscard]] static bool changeType(bool current, std::string_view value, std::string_view name = "",
                                         std::string_view className = "", int id = 0);
    [[nodiscard]] static std::vector<std::string> changeType(const std::vector<std::string>& current,
                                                             std::string_view value, std::string_view name = "",
                                                             std::string_view className = "", int id = 0);
    // A bare literal is not a field value (it would pick the flag overload).
    static void changeType(const char* current, std::string_view value, std::string_view name = "",
                           std::string_view className = "", int id = 0) = delete;

    // The row under the id; otherwise one trace line
    // "<label> data (id =<id>) not found, use default instead" and the table's
    // fall-back row, its first one (nullptr for an empty table).
    [[nodiscard]] static StaticDataRow getDataByID(int id, const StaticDataMap& map,
                                                   std::string_view label = "undefine");

    // Registers one table (the registry's own list, and tests). A name that is
    // registered already keeps its table.
    static void addNewMap(const std::string& name, SdsClass sdsClass, const std::string& indexElementName = "id");
    // The table of that name, or nullptr.
    [[nodiscard]] static std::shared_ptr<StaticDataVO> getVoByName(const std::string& name);

private:
    static HashMap<std::string, std::shared_ptr<StaticDataVO>>& sourceMap();
    static void initResourceMap();
};

}  // namespace varnholt
