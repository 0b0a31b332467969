local root = {
	plistName = "xianxi/jz_lanbs_xianxi_right_2.plist",
	frames = {
		{
			frameName = "jz_lanbs_xianxi_right_2_01.png",
			posX = -20.50,
			posY = -24.50,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_xianxi_right_2_02.png",
			posX = -20.50,
			posY = -24.50,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_xianxi_right_2_03.png",
			posX = -20.50,
			posY = -24.50,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_xianxi_right_2_04.png",
			posX = -20.50,
			posY = -24.50,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_xianxi_right_2_05.png",
			posX = -20.50,
			posY = -24.50,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_xianxi_right_2_06.png",
			posX = -2.74,
			posY = -18.42,
			scale = 0.90,
			rotation = 10.00
		},
		{
			frameName = "jz_lanbs_xianxi_right_2_07.png",
			posX = 15.02,
			posY = -12.34,
			scale = 0.92,
			rotation = 10.00
		},
		{
			frameName = "jz_lanbs_xianxi_right_2_08.png",
			posX = 32.78,
			posY = -6.26,
			scale = 0.93,
			rotation = 10.00
		},
		{
			frameName = "jz_lanbs_xianxi_right_2_09.png",
			posX = 50.54,
			posY = -0.18,
			scale = 0.95,
			rotation = 10.00
		},
		{
			frameName = "jz_lanbs_xianxi_right_2_10.png",
			posX = -20.50,
			posY = -24.50,
			scale = 0.88,
			rotation = 0.00
		}
	}
}
return root