#pragma once

// The request a guild hall screen, row, creation form or search sent last: their logic objects
// tell the replies apart by it, each handling its own codes.
enum Clique_Hall_Request_Type : int {
    Clique_Hall_Request_Create = 0,
    Clique_Hall_Request_BackToHall = 1,
    Clique_Hall_Request_CreateDetail = 2,
    Clique_Hall_Request_Search = 3,
    Clique_Hall_Request_Apply = 4,
    Clique_Hall_Request_Cancel = 5,
    Clique_Hall_Request_More = 6,
    Clique_Hall_Request_NextPage = 7,
};
