// The typed map of every host command the pages call: arguments and answer.
type NoArgs = Record<string, never>;

export interface Commands {
  'plugin:app|name': { args: NoArgs; result: string };
  'plugin:app|version': { args: NoArgs; result: string };
  'plugin:app|identifier': { args: NoArgs; result: string };
  'plugin:dialog|message': {
    args: { message: string; title?: string; kind?: 'info' | 'warning' | 'error'; buttons?: unknown };
    result: string;
  };
}
