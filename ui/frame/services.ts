// The PIN and alert services the frame starts when the window first shows the program. Until
// the host offers their commands they do nothing: no PIN is asked for and no alert is raised.

export interface AppAlert {
  key: string;
  severity: 'warning' | 'info';
  title: string;
  detail: string;
  href: string;
}

// Asks whether a PIN is set; `answer` is not called when the question fails.
export const checkPin: (answer: (pinSet: boolean) => void) => void = () => {};

// Computes the active alerts; `loaded` is not called when loading fails, which keeps the
// previous list.
export const refreshAlerts: (loaded: (alerts: AppAlert[]) => void) => void = () => {};
