local root = {
	plistName = "xianxi/h_xianxi_left_2.plist",
	delay = 0.05,
	width = 578.00,
	height = 280.00,
	frames = {
		{
			frameName = "h_xianxi_left_2_01.png",
			posX = -62.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_xianxi_left_2_02.png",
			posX = -62.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_xianxi_left_2_03.png",
			posX = -62.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_xianxi_left_2_04.png",
			posX = -74.32,
			posY = -6.72,
			scale = 1.02,
			rotation = 0.00
		},
		{
			frameName = "h_xianxi_left_2_05.png",
			posX = -86.64,
			posY = -13.44,
			scale = 1.04,
			rotation = 0.00
		},
		{
			frameName = "h_xianxi_left_2_06.png",
			posX = -98.96,
			posY = -20.16,
			scale = 1.06,
			rotation = 0.00
		},
		{
			frameName = "h_xianxi_left_2_07.png",
			posX = -111.28,
			posY = -26.88,
			scale = 1.08,
			rotation = 0.00
		},
		{
			frameName = "h_xianxi_left_2_08.png",
			posX = -62.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		}
	}
}
return root