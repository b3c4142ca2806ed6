#include "walkthroughs/walkthroughs.h"

namespace plumwick {

const std::map<int, Walkthrough>& walkthroughs() {
    static const std::map<int, Walkthrough> all{
        {2, walkthrough<2>},  // the harbour office
    };
    return all;
}

}  // namespace plumwick
