/*
 * Turns advert event codes into names for log lines; an unknown code keeps its number in the text.
 */
#include "platform/ads/AdService.h"

namespace triada {

std::string adEventName(int code) {
    switch (code) {
    case AdEvent::Error:
        return "AdError";
    case AdEvent::Opened:
        return "AdOpened";
    case AdEvent::Closed:
        return "AdClosed";
    case AdEvent::Reward:
        return "AdReward";
    }
    return "AdEvent " + std::to_string(code);
}

} // namespace triada
