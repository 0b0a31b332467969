local root = {
	plistName = "xianxi/h_xianxi_bottom_1.plist",
	delay = 0.05,
	width = 380.00,
	height = 344.00,
	frames = {
		{
			frameName = "h_xianxi_bottom_1_01.png",
			posX = 0.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_xianxi_bottom_1_02.png",
			posX = 0.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_xianxi_bottom_1_03.png",
			posX = 0.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_xianxi_bottom_1_04.png",
			posX = 0.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_xianxi_bottom_1_05.png",
			posX = 0.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_xianxi_bottom_1_06.png",
			posX = 0.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_xianxi_bottom_1_07.png",
			posX = 0.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_xianxi_bottom_1_08.png",
			posX = 0.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_xianxi_bottom_1_09.png",
			posX = 40.05,
			posY = -52.88,
			scale = 1.13,
			rotation = 6.00
		}
	}
}
return root