local root = {
	endX = -201.00,
	endY = -140.00,
	endIdx = 4,
	fallingIdx = 4,
	frames = {
		{
			dir = "RIGHT",
			state = 49,
			col = 4,
			posX = -161.25,
			posY = -120.92,
			scale = 1.00,
			rotation = 20.00
		},
		{
			dir = "RIGHT",
			state = 49,
			col = 4,
			posX = -174.50,
			posY = -127.28,
			scale = 1.00,
			rotation = 20.00
		},
		{
			dir = "RIGHT",
			state = 49,
			col = 4,
			posX = -187.75,
			posY = -133.64,
			scale = 1.00,
			rotation = 20.00
		},
		{
			dir = "RIGHT",
			state = 52,
			col = 1,
			posX = -201.00,
			posY = -140.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "RIGHT",
			state = 52,
			col = 1,
			posX = -201.00,
			posY = -140.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "RIGHT",
			state = 52,
			col = 1,
			posX = -201.00,
			posY = -140.00,
			scale = 1.00,
			rotation = 0.00
		}
	}
}
return root