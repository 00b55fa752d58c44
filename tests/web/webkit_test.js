// The site in WebKitGTK's MiniBrowser, as a desktop window the size of a phone.
import {testEngine} from './engine_tests.js';
import {WebKit} from './engines.js';

testEngine(WebKit);
