// The commands that compare the active profile with a profile file or the radio and carry its
// channels out to and in from a CSV file: the rows of the action table and their work.
#pragma once

class CMainFrame;

// Adds Compare with..., Export Channels... and Import Channels... (File) and Compare with
// Radio... (Device) to the frame's action table.
void AddExchangeActions(CMainFrame& frame);

// Compares the active profile (its page's pending edit taken first) with a profile file the
// person chooses; the differences are listed in a box.
void CompareWithFile(CMainFrame& frame);
// Writes the active profile's channels to a CSV file the person chooses.
void ExportChannels(CMainFrame& frame);
// Puts the channels of a CSV file into the active profile through its rules, as one step; a
// row the rules refuse is told with its row and column, and nothing changes.
void ImportChannels(CMainFrame& frame);
