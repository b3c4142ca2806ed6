#include "walkthroughs/walkthroughs.h"

namespace plumwick {

const std::map<int, Walkthrough>& walkthroughs() {
    static const std::map<int, Walkthrough> all{
        {1, walkthrough<1>},    // the traveller's flat
        {2, walkthrough<2>},    // the harbour office
        {3, walkthrough<3>},    // the clockmaker's parlour
        {4, walkthrough<4>},    // the print shop
        {5, walkthrough<5>},    // the solicitor's study
        {6, walkthrough<6>},    // the inventor's workrooms
        {7, walkthrough<7>},    // the schoolhouse
        {8, walkthrough<8>},    // the radio room
        {9, walkthrough<9>},    // the conservatory
        {10, walkthrough<10>},  // the curiosity shop
    };
    return all;
}

}  // namespace plumwick
