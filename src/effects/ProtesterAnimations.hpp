/*
 * Supplies the ids as shared constant strings and nothing more, since the class cannot be
 * instantiated. The member tables in ProtesterGroupBase.cpp pair each walk id with the protest id
 * of the same person, and they keep references to these strings, not copies.
 */
#pragma once
// The clip ids of the protesters: a walk clip and a protest clip per person.
#include <string>

namespace zozizav {

class ProtesterAnimations {
public:
    ProtesterAnimations() = delete;

    // The names follow no single pattern (this one has an underscore, the next has none), so an id
    // cannot be built from a person's name.
    static inline const std::string HIPPIE_WALK = "hippie_walk";
    static inline const std::string HIPPIE_PROTEST = "hippieprotest";
    static inline const std::string SIGNGUY_WALK = "signguy01walk";
    static inline const std::string SIGNGUY_PROTEST = "signguy01protest";
    static inline const std::string OLD_WALK = "oldhippiewalk";
    static inline const std::string OLD_PROTEST = "oldhippieprotest";
    static inline const std::string RED_WALK = "redhippiewalk";
    static inline const std::string RED_PROTEST = "redhippieprotest";
    static inline const std::string GRRL_WALK = "riotgrrlwalk";
    static inline const std::string GRRL_PROTEST = "riotgrrlprotest";
    static inline const std::string OV_WALK = "orvakwalk";
    static inline const std::string OV_PROTEST = "orvakprotest";
    static inline const std::string UL_WALK = "ulmenwalk";
    static inline const std::string UL_PROTEST = "ulmenprotest";
    static inline const std::string BOL_WALK = "bolvinwalk";
    static inline const std::string BOL_PROTEST = "bolvinprotest";
};

} // namespace zozizav
