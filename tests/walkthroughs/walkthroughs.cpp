#include "walkthroughs/walkthroughs.h"

namespace plumwick {

const std::map<int, Walkthrough>& walkthroughs() {
    static const std::map<int, Walkthrough> all{
        {1, walkthrough<1>},    // the traveller's flat
        {2, walkthrough<2>},    // the harbour office
        {5, walkthrough<5>},    // the solicitor's study
        {6, walkthrough<6>},    // the inventor's two workrooms
        {7, walkthrough<7>},    // the schoolhouse
        {4, walkthrough<4>},    // the print shop
        {10, walkthrough<10>},  // the curiosity shop
        {9, walkthrough<9>},    // the apothecary's conservatory
        {2, walkthrough<2>},    // the harbour office
        {8, walkthrough<8>},    // the lighthouse's radio room
        {8, walkthrough<8>},    // the lighthouse's radio room
        {1, walkthrough<1>},    // the traveller's flat
        {2, walkthrough<2>},    // the harbour office
        {3, walkthrough<3>},    // the clockmaker's parlour
    };
    return all;
}

}  // namespace plumwick
