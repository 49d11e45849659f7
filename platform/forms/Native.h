#pragma once

// Each front end defines TNative in its own folder: its files, and the tests of that front end,
// reach through it the native objects behind the platform's classes. Every class of the
// interface names it a friend, and nothing else outside the front end may use it.
struct TNative;
