import { render } from 'preact';
import { RootLayout } from './frame/RootLayout';
import './frame/fonts.css';
import './frame/theme.css';
import './frame/frame.css';
import './components/shared.css';

render(<RootLayout />, document.getElementById('app')!);
