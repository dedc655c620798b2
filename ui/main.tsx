import { render } from 'preact';
import { App } from './frame/App';
import './frame/app.css';

render(<App />, document.getElementById('app')!);
