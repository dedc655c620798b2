import { render } from 'preact';
import { markEmptyDateFields } from './components/emptyDateFields';
import { markFigureLengths } from './components/figureLengths';
import { RootLayout } from './frame/RootLayout';
import './frame/fonts.css';
import './frame/theme.css';
import './frame/frame.css';
import './components/shared.css';

markEmptyDateFields();
markFigureLengths();
render(<RootLayout />, document.getElementById('app')!);
