/*
 * Holds the name tables for drives, stimuli, senses, decisions and lobe roles, each with a count,
 * and declares the lookup for lobe names. An entry's position is its meaning, so entries can be
 * renamed in place but not moved or removed without changing what stored numbers show. The counts
 * are separate literals, and loops use several of them as limits, so a table and its count must
 * change together.
 */
#pragma once

#include <array>
#include <string>

namespace tessaly::BrainVocabulary {

// The brain and behaviour tables. A gene stores the index of an entry.
inline constexpr std::array<const char*, 16> DriveNames{
    "PAIN", "NEEDFORPLEASURE", "HUNGER", "COLDNESS", "HOTNESS", "TIREDNESS", "SLEEPINESS",
    "LONELINESS", "OVERCROWDEDNESS", "FEAR", "BOREDOM", "ANGER", "SEX DRIVE", "NOTALLOCATED2",
    "NOTALLOCATED3", "NOTALLOCATED4"};
// Bounds the drive list of the instinct neurones; the same 16 names also serve as the locus list
// of the creature's drive levels.
inline constexpr int DriveCount = 16;

// Rows 28 to 35 name involuntary actions 0 to 7, so action 3 is row 31.
inline constexpr std::array<const char*, 36> StimulusNames{
    "Disappointment", "Pointer pats me", "Creature pats me", "Pointer slaps me",
    "Creature slaps me", "It is approaching", "It is retreating", "I bump into wall",
    "Object comes into view", "Unrecognised word", "Heard user speak", "Heard creature speak",
    "I am quiescent (periodic)", "I've Activated1", "I've Activated2", "I've Deactivated",
    "I am approaching (periodic)", "I have retreated", "I have Got", "I have Dropped",
    "I've stated need", "I am Resting (periodic)", "I am sleeping (periodic)",
    "I am travelling (periodic)", "<spare action>", "<spare action>", "<spare action>",
    "<spare action>", "involuntary action 0", "involuntary action 1", "involuntary action 2",
    "involuntary action 3", "involuntary action 4", "involuntary action 5",
    "involuntary action 6", "involuntary action 7"};
inline constexpr int StimulusCount = 36;

// Entry 0 means no sensory neurone; entry n + 1 names neurone n.
inline constexpr std::array<const char*, 33> SensoryNames{
    "<none>", "I've been patted", "I've been slapped", "I've bumped a wall", "I am near a wall",
    "I am in a vehicle", "User has spoken", "Creature has spoken", "Own kind has spoken",
    "Audible event", "Visible event", "IT is approaching", "IT is retreating", "IT is near to me",
    "IT is Active", "IT is an object", "IT is a creature", "IT is my sibling", "IT is my parent",
    "IT is my child", "IT is opposite sex", "<spare2>", "<spare3>", "<spare4>", "<spare5>",
    "<spare6>", "<spare7>", "<spare8>", "<spare9>", "<spare10>", "<spare11>", "<spare12>",
    "<spare13>"};
inline constexpr int SensoryCount = 33;

// The last four entries share one text, so that name cannot be turned back into an index.
inline constexpr std::array<const char*, 16> DecisionNames{
    "Default (quiescent)", "Activate 1 it", "Activate2 it", "Deactivate it", "Approach it",
    "Retreat frm it", "Get it", "Drop all", "Say what you need", "Rest", "Travel west",
    "Travel east", "<unallocated1>", "<unallocated1>", "<unallocated1>", "<unallocated1>"};
inline constexpr int DecisionCount = 16;

// The switches on the lobe number in InstinctVocabulary and LobeRole follow this order.
inline constexpr std::array<const char*, 8> LobeRoleNames{
    "Perceptible i/ps", "Drive i/ps", "Stim source i/ps", "Verb i/ps", "Noun i/ps",
    "General Sensory i/ps", "Decision o/ps", "Attention/Seek o/ps"};
// Also the modulus that folds an instinct's lobe number into 0 to 7.
inline constexpr int LobeRoleCount = 8;

// The name of lobe n: its role name for 0..7, "Lobe " + n beyond.
std::string LobeName(int n);

}  // namespace tessaly::BrainVocabulary
