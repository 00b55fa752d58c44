// The site in Firefox, as a desktop window the size of a phone.
import {testEngine} from './engine_tests.js';
import {Firefox} from './engines.js';

testEngine(Firefox);
