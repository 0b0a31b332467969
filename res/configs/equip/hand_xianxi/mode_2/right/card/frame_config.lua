local root = {
	endX = -232.00,
	endY = -110.00,
	endIdx = 7,
	fallingIdx = 3,
	frames = {
		{
			dir = "RIGHT",
			state = 49,
			col = 4,
			posX = -184.00,
			posY = -86.96,
			scale = 1.00,
			rotation = 20.00
		},
		{
			dir = "RIGHT",
			state = 52,
			col = 1,
			posX = -192.00,
			posY = -90.80,
			scale = 1.00,
			rotation = 20.00
		},
		{
			dir = "RIGHT",
			state = 52,
			col = 1,
			posX = -200.00,
			posY = -94.64,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "RIGHT",
			state = 52,
			col = 1,
			posX = -208.00,
			posY = -98.48,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "RIGHT",
			state = 52,
			col = 1,
			posX = -216.00,
			posY = -102.32,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "RIGHT",
			state = 52,
			col = 1,
			posX = -224.00,
			posY = -106.16,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "RIGHT",
			state = 52,
			col = 1,
			posX = -232.00,
			posY = -110.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "RIGHT",
			state = 52,
			col = 1,
			posX = -232.00,
			posY = -110.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "RIGHT",
			state = 52,
			col = 1,
			posX = -232.00,
			posY = -110.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "RIGHT",
			state = 52,
			col = 1,
			posX = -232.00,
			posY = -110.00,
			scale = 1.00,
			rotation = 0.00
		}
	}
}
return root