/*
 * Carries the texts and timing of one notification, loaded by the constructor through fill() and
 * then read through const accessors.
 */
#pragma once
// A local notification scheduled when the game goes to the background ("localNotification").
#include <string>

#include "data/staticData/AStaticDataStruct.h"

namespace varnholt {

class LocalNotificationSDS final : public AStaticDataStruct {
public:
    // The call belongs in this body, where fields() already resolves to this class's table;
    // explicit keeps a bare XML node from silently converting into a notification.
    explicit LocalNotificationSDS(const pugi::xml_node& row = {}) { fill(row); }

    [[nodiscard]] const std::string& tickerText() const { return _tickerText; }
    [[nodiscard]] const std::string& title() const { return _title; }
    [[nodiscard]] const std::string& body() const { return _body; }
    [[nodiscard]] int repeatIntervalType() const { return _repeatIntervalType; }
    [[nodiscard]] double startTime() const { return _startTime; }

private:
    [[nodiscard]] const SdsFieldTable& fields() const override;

    std::string _tickerText;
    std::string _title;
    std::string _body;
    int _repeatIntervalType = 0;
    double _startTime = 0;
};

}  // namespace varnholt
