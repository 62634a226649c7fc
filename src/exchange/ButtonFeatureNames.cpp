/*
 * Builds a callable that looks up a button feature's name by its code. Each call reads the lists
 * again, for the region the queries report at that moment and the radio kind of the root passed
 * in. The button list and the queries are held by reference and must outlive the callable, while
 * translate is moved into it.
 */
#include "exchange/ButtonFeatureNames.h"

#include <utility>

#include "core/VelmCPSException.h"
#include "model/ProfileChecks.h"
#include "settings/ButtonFeatures.h"

ButtonFeatureName MakeButtonFeatureName(const CXmlDocument& buttonList,
                                        const CProductQueries& queries,
                                        std::function<std::string(const std::string&)> translate) {
    return [&buttonList, &queries, translate = std::move(translate)](
               const CDataItem& root, int code) -> std::optional<std::string> {
        if (buttonList.IsNull()) {
            return std::nullopt;
        }
        try {
            const SButtonFeatureLists lists =
                ReadButtonFeatures(buttonList, queries.GetRegionName(), IsDisplayModel(root));
            const std::optional<SButtonFeature> feature = FeatureOfCode(lists, code);
            if (!feature || feature->name.empty()) {
                return std::nullopt;
            }
            return translate ? translate(feature->name) : feature->name;
        } catch (const CVelmCPSException&) {
            // A list that cannot be read costs the comparison only the name, not the whole run.
            return std::nullopt;
        }
    };
}
